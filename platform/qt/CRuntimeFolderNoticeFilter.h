#pragma once
// A filter of Qt's messages, for as long as it lives, that drops Qt's notice that the
// environment names no runtime folder: Qt then makes one of its own (/tmp/runtime-USER), which
// is all that zvhost and the plug-ins need. Every other message goes on to the handler that was
// installed before. Filters end in the order opposite to the one they began in.

#include <QtGlobal>

class CRuntimeFolderNoticeFilter {
 public:
  CRuntimeFolderNoticeFilter();
  ~CRuntimeFolderNoticeFilter();
  CRuntimeFolderNoticeFilter(const CRuntimeFolderNoticeFilter&) = delete;
  CRuntimeFolderNoticeFilter& operator=(const CRuntimeFolderNoticeFilter&) = delete;

 private:
  // What the filter that began before this one handed its messages on to.
  QtMessageHandler outerPassedOn_;
};
