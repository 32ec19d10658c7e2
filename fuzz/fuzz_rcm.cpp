// The configuration reader and writer: any text reads without a crash or a
// hang; what the writer makes of it reads back as the same model and
// writes the same bytes again; encoding and decoding keep the text.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "FuzzSupport.h"
#include "formats/TRCMEntry.h"
#include "formats/TRCMFile.h"
#include "platform/Files.h"

namespace {

bool sameGroup(const TRCMGroup& a, const TRCMGroup& b) {
  if (a._id != b._id || a._listaWpisow.size() != b._listaWpisow.size() || a._listaGrup.size() != b._listaGrup.size())
    return false;
  for (std::size_t i = 0; i < a._listaWpisow.size(); ++i) {
    const TRCMEntry& x = *a._listaWpisow[i];
    const TRCMEntry& y = *b._listaWpisow[i];
    if (x._id != y._id || x._type != y._type || x._value.size() != y._value.size()) return false;
    for (std::size_t k = 0; k < x._value.size(); ++k) {
      if (x._type == TYPE_STRING ? x._value[k] != y._value[k]
                                 : readFloatPrefix(x._value[k]) != readFloatPrefix(y._value[k]) &&
                                       !(readFloatPrefix(x._value[k]) != readFloatPrefix(x._value[k])))
        return false;
    }
  }
  for (std::size_t i = 0; i < a._listaGrup.size(); ++i)
    if (!sameGroup(*a._listaGrup[i], *b._listaGrup[i])) return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::setUp();
  const std::string text = platform::decodeText(std::vector<unsigned char>(data, data + size));
  auto first = createRCMFile();
  first->LoadFromText(text);
  first->getString("a::b::c");
  first->getFloat("level::data::size", 1);

  const long repairsBefore = configWriterRepairs();
  const std::string written = first->saveToText();
  const bool repaired = configWriterRepairs() != repairsBefore;
  fuzz::require(first->saveToText() == written, "saving twice writes the same bytes");
  fuzz::require(platform::decodeText(platform::encodeText(written)) == written, "the file's encoding keeps the text");

  auto second = createRCMFile();
  second->LoadFromText(written);
  fuzz::require(second->saveToText() == written, "what was written reads back and writes the same bytes");
  // Root entries are never written, so only the groups are compared.
  if (!repaired) {
    TRCMGroup groupsOnly;
    for (auto& g : first->_grupa->_listaGrup) groupsOnly._listaGrup.push_back(std::move(g));
    TRCMGroup back;
    for (auto& g : second->_grupa->_listaGrup) back._listaGrup.push_back(std::move(g));
    fuzz::require(sameGroup(groupsOnly, back), "what was written reads back as the same model");
  }
  return 0;
}
