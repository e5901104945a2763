# Writes a C++ source that holds the bytes of the files FILES (a list of paths relative to
# FOLDER) as the function NAME, a list of each file's path and bytes, so that zvhost carries
# the files it writes from its own sources. Bytes are written as numbers: any file will do.
set(entries "")
set(arrays "")
set(index 0)
foreach(file IN LISTS FILES)
  file(READ "${FOLDER}/${file}" hex HEX)
  string(LENGTH "${hex}" digits)
  math(EXPR size "${digits} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${hex}")
  string(APPEND arrays "constexpr char kFile${index}[] = {${bytes}'\\0'};\n")
  string(APPEND entries "      {\"${file}\", std::string_view(kFile${index}, ${size})},\n")
  math(EXPR index "${index} + 1")
endforeach()
file(WRITE "${OUTPUT}.tmp"
  "// Made by EmbedFiles.cmake from ${FOLDER}; edit those files instead.\n"
  "#include <span>\n"
  "#include \"${HEADER}\"\n"
  "namespace {\n"
  "${arrays}"
  "}  // namespace\n"
  "std::span<const EmbeddedFile> ${NAME}() {\n"
  "  static constexpr EmbeddedFile kFiles[] = {\n"
  "${entries}"
  "  };\n"
  "  return kFiles;\n"
  "}\n")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
