#pragma once
// A manual as Qt's Markdown reader makes it, with the pictures it shows held by their address,
// so that the layout finds them (QTextDocument asks a document for the resources it does not
// hold, never what was added to another copy).

#include <QHash>
#include <QImage>
#include <QTextDocument>
#include <QUrl>

class CManualDocument : public QTextDocument {
 public:
  void AddPicture(const QUrl& address, const QImage& picture) { pictures_.insert(address, picture); }
  QImage Picture(const QUrl& address) const { return pictures_.value(address); }

 protected:
  QVariant loadResource(int type, const QUrl& address) override;

 private:
  QHash<QUrl, QImage> pictures_;
};
