#pragma once
// The HomologNet files of a run: one XML file per initial-data group, in
// ISO-8859-1 with CR LF lines, and the summary text of the groups.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "staffdesk/termination-filings/HomologNetRegistros.h"

namespace staffdesk {

// The setting of the ministry's namespace URI, and its value when unset.
inline constexpr const char* kCfgNamespaceHomologNet = "HomologNetNamespace";
inline constexpr const char* kNamespaceHomologNetPadrao = "http://www.mte.gov.br/homolog-net_4_10";
std::string NamespaceHomologNet();

// The group's document text: ISO-8859-1 bytes, CR LF lines, two blanks per level.
std::string MontarXmlHomologNet(const TnGrupoHN& grupo, std::string_view uri);

// Drops every empty default-namespace declaration ( xmlns="") and turns an
// encoding="UTF-16" of the XML declaration into encoding="ISO-8859-1",
// case-insensitive.
std::string AjustarTextoHomologNet(std::string texto);

// A free name in the folder: the name itself when no file has it, else the
// base without extension nor dots, "_", the counter (kept for the run) and
// the extension, counting up until free.
std::string NomeLivreHomologNet(std::string_view pasta, std::string_view nome, int& contador);

// The summary text of the groups (UTF-8; written in ISO-8859-1 with CR LF).
std::string SumarioHomologNet(const std::vector<TnGrupoHN>& grupos, const std::vector<std::string>& caminhos);

// Writes one file per named group and, when a group exists, the summary
// "Sumario - " + the last file's base + ".txt"; each file is complete under
// its name or absent. `gerado` is told every path written. On a failure the
// files written before stay and the exception names the file that failed.
void GerarArquivosHomologNet(const std::vector<TnGrupoHN>& grupos, std::string_view pasta,
                             std::string_view uri, int& contador,
                             const std::function<void(const std::string&)>& gerado);

}  // namespace staffdesk
