#pragma once

#include <QLatin1String>

// The words of the protocol, spelled once: the client sends them, and the simulator and the tests' fake server
// answer them. A request is "command=" and the word, then the parameters every request carries.
namespace CommandWord {

inline constexpr QLatin1String Reset("reset");
inline constexpr QLatin1String Receive("receive");
inline constexpr QLatin1String Send("send");
inline constexpr QLatin1String Status("status");
inline constexpr QLatin1String Machine("machine");
inline constexpr QLatin1String Folders("folders");
inline constexpr QLatin1String UpLevel("uplevel");
inline constexpr QLatin1String DownLevel("downlevel");
inline constexpr QLatin1String ViewFile("viewfile");
inline constexpr QLatin1String Search("search");
inline constexpr QLatin1String HomeFolder("homefolder");
// The transfer watch's poll.
inline constexpr QLatin1String Notify("notify");

} // namespace CommandWord

// The names of the query's parameters.
namespace QueryKey {

inline constexpr QLatin1String Command("command");
inline constexpr QLatin1String Version("version");
inline constexpr QLatin1String Machine("machine");
inline constexpr QLatin1String Mask("mask");
inline constexpr QLatin1String FileName("filename");
inline constexpr QLatin1String DownFolder("downfolder");

} // namespace QueryKey
