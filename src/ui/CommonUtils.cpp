#include "ui/CommonUtils.h"

#include <fmt/format.h>

#include "engine/Engine.h"
#include "platform/Platform.h"

namespace qf {

namespace {
constexpr const char* kContactSubject = "Contact Us From Quillfall";

bool Unreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~';
}

std::string PercentEncode(const std::string& text) {
  std::string out;
  for (const unsigned char c : text) out += Unreserved(c) ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
  return out;
}
}  // namespace

std::string MailtoUrl(const std::string& address, const std::string& subject) {
  return "mailto:" + address + "?subject=" + PercentEncode(subject);
}

void CommonUtils::Email() {
  // A support address dropped at load leaves the contact control doing nothing.
  if (!supportEmail.empty()) OpenUrl(MailtoUrl(supportEmail, kContactSubject));
}

void CommonUtils::OpenUrl(const std::string& url) {
  if (url.empty()) return;  // a link dropped at load, already reported there
  // The device opens a link in whatever program it picks for it, so nothing but the game's
  // configured addresses may go out, whatever built the text.
  const bool ours = !url.empty() && (url == MailtoUrl(supportEmail, kContactSubject) || url == marketUrl || url == privacyUrl);
  if (!ours) {
    engine().log().Error("link refused: not one of the game's configured addresses");
    return;
  }
  if (links) links->OpenUrl(url);
}

void CommonUtils::Rate() { OpenUrl(marketUrl); }

CommonUtils* CommonUtils::Find(const Component& from) {
  const Scene* scene = from.gameObject().scene();
  return scene ? scene->FindObjectOfType<CommonUtils>(true) : nullptr;
}

}  // namespace qf
