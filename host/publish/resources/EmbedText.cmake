# Writes a C++ source that holds the text of INPUT as the value of the function NAME, so that
# zvhost carries the files it publishes from its own sources.
file(READ "${INPUT}" content)
set(delimiter "zvtext")
string(FIND "${content}" ")${delimiter}\"" clash)
if(NOT clash EQUAL -1)
  message(FATAL_ERROR "${INPUT} holds the raw string delimiter )${delimiter}\"")
endif()
file(WRITE "${OUTPUT}.tmp"
  "// Made by EmbedText.cmake from ${INPUT}; edit that file instead.\n"
  "#include <string_view>\n"
  "std::string_view ${NAME}() {\n"
  "  static constexpr std::string_view kText = R\"${delimiter}(${content})${delimiter}\";\n"
  "  return kText;\n"
  "}\n")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
