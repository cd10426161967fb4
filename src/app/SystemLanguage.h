#pragma once
// The system's default language as a Windows-style language identifier:
// 2052 Chinese (PRC), 5127 German (Liechtenstein), 1033 for anything else.

namespace qm::app {

inline constexpr int kLangIdChinese = 2052;
inline constexpr int kLangIdGermanLiechtenstein = 5127;
inline constexpr int kLangIdEnglish = 1033;

// From POSIX locale variables, the first non-empty of LC_ALL, LC_MESSAGES, LANG.
int languageIdFromLocale(const char* lcAll, const char* lcMessages, const char* lang);
// The identifier of this process's environment (the system's own on Windows).
int systemLanguageId();

}  // namespace qm::app
