#pragma once
// Languages are kept as the platform's system-language numbers, so the device's answer can be
// stored as it is. Only these values mean something to the game.
namespace qf {

inline constexpr int kLanguageChinese = 6;  // Chinese without a script: shown as Simplified
inline constexpr int kLanguageEnglish = 10;
inline constexpr int kLanguageChineseSimplified = 40;
inline constexpr int kLanguageChineseTraditional = 41;
// The platform's "unrecognised language"; stored, it means the player never chose one and the
// device's language is asked for.
inline constexpr int kLanguageNotStored = 42;

}  // namespace qf
