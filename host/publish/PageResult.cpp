/*
 * Carries the result of publishing one page between processes as a string of bytes, and a caught
 * exception along with it. EncodePageResult writes the fields through CMessageWriter, and
 * DecodePageResult reads them back through CMessageReader in the same order. The bytes hold no
 * field names or tags, so a change to one function needs the same change in the other. A failure
 * is caught with OfCurrentException on one side and thrown again with Raise on the other.
 */
#include "host/publish/PageResult.h"

#include <exception>
#include <utility>

#include "host/base/HostError.h"
#include "platform/CArchiveException.h"

namespace {

constexpr std::size_t kLengthBytes = 4;

// Four bytes, least significant first.
void PutNumber(char* at, std::uint32_t value) {
  // Shifting makes the bytes the same on every processor: 300 is written as 44, 1, 0, 0.
  for (std::size_t i = 0; i < kLengthBytes; ++i) at[i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

std::uint32_t NumberAt(std::string_view bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < kLengthBytes; ++i) {
    // The cast to unsigned char keeps a byte above 127 from being sign-extended, which would set
    // all the higher bits of the number.
    value |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
  }
  return value;
}

// A message: its length, then its numbers and texts; the length is filled in when it is taken.
class CMessageWriter {
 public:
  // Reserves the place of the length, which is not known until Take.
  CMessageWriter() : bytes_(kLengthBytes, '\0') {}

  void Number(std::uint32_t value) {
    char number[kLengthBytes];
    PutNumber(number, value);
    bytes_.append(number, kLengthBytes);
  }
  void Text(std::string_view text) {
    Number(static_cast<std::uint32_t>(text.size()));
    bytes_ += text;
  }
  // Ends the message and moves its bytes out, so the writer is not to be used afterwards. The
  // length leaves out its own four bytes: a message holding only the text "ab" has length 6 and
  // takes 10 bytes.
  std::string Take() {
    PutNumber(bytes_.data(), static_cast<std::uint32_t>(bytes_.size() - kLengthBytes));
    return std::move(bytes_);
  }

 private:
  std::string bytes_;
};

// Reads one message body, without its leading length. Each read checks first that enough bytes
// remain, so a wrong length or count ends in a CHostError and not in a read past the end.
class CMessageReader {
 public:
  explicit CMessageReader(std::string_view bytes) : bytes_(bytes) {}

  std::uint32_t Number() {
    Need(kLengthBytes);
    const std::uint32_t value = NumberAt(bytes_, at_);
    at_ += kLengthBytes;
    return value;
  }
  std::string Text() {
    const std::uint32_t length = Number();
    Need(length);
    std::string text(bytes_.substr(at_, length));
    at_ += length;
    return text;
  }
  bool AtEnd() const { return at_ == bytes_.size(); }

 private:
  void Need(std::size_t count) const {
    // at_ never passes the size, so the subtraction cannot wrap; adding count to at_ instead
    // could.
    if (bytes_.size() - at_ < count) throw CHostError("a publishing process sent a message that ends early");
  }

  std::string_view bytes_;
  std::size_t at_ = 0;
};

}  // namespace

// Has to be called from within a catch handler: with no exception being handled, the bare throw
// ends the program.
PublishFailure PublishFailure::OfCurrentException() {
  PublishFailure failure;
  try {
    throw;
  } catch (const CArchiveException& error) {
    failure.malformedRecord = true;
    failure.cause = error.m_cause;
    failure.message = error.what();
  } catch (const std::exception& error) {
    failure.message = error.what();
  } catch (...) {
    failure.message = "a plug-in failed with an exception that is not a standard one";
  }
  return failure;
}

void PublishFailure::Raise() const {
  // Only a malformed record gets its own type and cause back; every other failure arrives as a
  // CHostError with the original message, whatever type it was.
  if (malformedRecord) throw CArchiveException(static_cast<CArchiveException::Cause>(cause), message);
  throw CHostError(message);
}

std::string EncodePageResult(const PageResult& result) {
  CMessageWriter message;
  message.Number(static_cast<std::uint32_t>(result.page));
  // Each list is preceded by its number of entries, which is how the reader knows where the next
  // field begins.
  message.Number(static_cast<std::uint32_t>(result.resources.size()));
  for (const ResourceRequest& request : result.resources) {
    message.Number(static_cast<std::uint32_t>(request.kind));
    message.Text(request.name);
    message.Text(request.version);
    message.Text(request.file.string());
    message.Text(request.published.name);
    message.Text(request.published.format);
    message.Number(request.published.subset ? 1 : 0);
  }
  message.Number(static_cast<std::uint32_t>(result.characters.size()));
  for (const char32_t character : result.characters) message.Number(character);
  message.Number(static_cast<std::uint32_t>(result.records.size()));
  for (const PendingRecord& record : result.records) {
    // The record's bytes go as a text: with the length in front, zero bytes inside them do no
    // harm.
    message.Text(std::string_view(reinterpret_cast<const char*>(record.bytes.data()), record.bytes.size()));
    message.Text(record.file.string());
  }
  message.Number(static_cast<std::uint32_t>(result.linkedFiles.size()));
  for (const LinkedFile& file : result.linkedFiles) {
    message.Text(file.path);
    message.Text(file.source.string());
    message.Text(file.description);
  }
  message.Number(static_cast<std::uint32_t>(result.warnings.size()));
  for (const std::string& warning : result.warnings) message.Text(warning);
  message.Number(static_cast<std::uint32_t>(result.references.size()));
  for (const LocalReference& reference : result.references) {
    message.Text(reference.path);
    message.Text(reference.description);
  }
  // A flag says whether the three fields of a failure follow.
  message.Number(result.failure ? 1 : 0);
  if (result.failure) {
    message.Number(result.failure->malformedRecord ? 1 : 0);
    // A negative cause survives the trip through the unsigned number, as the cast back to int
    // restores it.
    message.Number(static_cast<std::uint32_t>(result.failure->cause));
    message.Text(result.failure->message);
  }
  return message.Take();
}

// Takes the first message from the front of bytes and returns how many bytes it used, so that the
// caller can go on behind it. It returns 0, with result untouched, while the message is still
// incomplete; a complete one uses at least four bytes, so 0 is unambiguous. When it throws, result
// may be partly filled.
std::size_t DecodePageResult(std::string_view bytes, PageResult& result) {
  if (bytes.size() < kLengthBytes) return 0;
  const std::uint32_t length = NumberAt(bytes, 0);
  if (bytes.size() - kLengthBytes < length) return 0;
  CMessageReader message(bytes.substr(kLengthBytes, length));
  // Clears what an earlier message left, since the lists below are only appended to.
  result = PageResult();
  result.page = static_cast<int>(message.Number());
  // The count is read once, before the first entry. Every entry takes at least four bytes, so a
  // count that is too high soon runs into the check in Need.
  for (std::uint32_t count = message.Number(); count > 0; --count) {
    ResourceRequest request;
    request.kind = static_cast<ResourceRequest::Kind>(message.Number());
    request.name = message.Text();
    request.version = message.Text();
    request.file = message.Text();
    request.published.name = message.Text();
    request.published.format = message.Text();
    request.published.subset = message.Number() != 0;
    result.resources.push_back(std::move(request));
  }
  for (std::uint32_t count = message.Number(); count > 0; --count) result.characters.push_back(message.Number());
  for (std::uint32_t count = message.Number(); count > 0; --count) {
    // Read into a variable of its own, because the vector needs the beginning and end of the same
    // string; the file's path follows it in the message.
    const std::string bytesOfRecord = message.Text();
    PendingRecord record{std::vector<std::uint8_t>(bytesOfRecord.begin(), bytesOfRecord.end()), message.Text()};
    result.records.push_back(std::move(record));
  }
  for (std::uint32_t count = message.Number(); count > 0; --count) {
    LinkedFile file;
    file.path = message.Text();
    file.source = message.Text();
    file.description = message.Text();
    result.linkedFiles.push_back(std::move(file));
  }
  for (std::uint32_t count = message.Number(); count > 0; --count) result.warnings.push_back(message.Text());
  for (std::uint32_t count = message.Number(); count > 0; --count) {
    LocalReference reference;
    reference.path = message.Text();
    reference.description = message.Text();
    result.references.push_back(std::move(reference));
  }
  if (message.Number() != 0) {
    PublishFailure failure;
    failure.malformedRecord = message.Number() != 0;
    failure.cause = static_cast<int>(message.Number());
    failure.message = message.Text();
    result.failure = std::move(failure);
  }
  // Bytes left over mean that the two sides disagree about the fields, so the values read are not
  // to be relied on.
  if (!message.AtEnd()) throw CHostError("a publishing process sent a message longer than its fields");
  return kLengthBytes + length;
}
