#pragma once
// The plug-in files the build puts beside zvhost, a library that is no plug-in, and a plug-in
// of the tests.

#include <string>

inline const std::string kPluginFolder = ZV_PLUGIN_DIR;
inline const std::string kOrbalisFile = kPluginFolder + "/Orbalis.zvx";
inline const std::string kVarnethFile = kPluginFolder + "/Varneth.zvx64";
inline const std::string kNotAPluginFile = ZV_NOT_A_PLUGIN_PATH;
// An Orbalis object whose property sheet tests answer (TestSheetModule.cpp).
inline const std::string kTestSheetFile = ZV_TEST_SHEET_PLUGIN_PATH;

inline const std::string kOrbalisInfoLine = "Orbalis.zvx\tOrbalis\tAnimated Varneth.\t11\n";
inline const std::string kVarnethInfoLine = "Varneth.zvx64\tVarneth\tAnimated Varneth.\t10\n";
