#pragma once
// The program's fixed settings: its web addresses, the author's mail address, and the
// short texts of credit and rights.

namespace tyz {

inline constexpr const char* kHomePageUrl = "http://www.example.org/~tyazhemer";
inline constexpr const char* kAdvertisingPageUrl = "http://www.example.org/~tyazhemer/outpost.htm";
inline constexpr const char* kFaqPageUrl = "http://www.example.org/~tyazhemer/faq.htm";
inline constexpr const char* kAuthorMailAddress = "tyazhemer@example.org";
inline constexpr const char* kMailSubject = "About Tyz";

inline constexpr const char* kCreditLine = "Разработка: группа «Тяжемер»";
inline constexpr const char* kRightsLine = "Все права защищены.";

// The comment of the launchers the program places on the desktop and in the menu.
inline constexpr const char* kShortcutDescription = "Расчет массы металлопроката";

}  // namespace tyz
