#include "host/web/Configuracao.h"

#include <filesystem>

#include "platform/core/Config.h"
#include "platform/core/DateUtils.h"

namespace web {

TResposta Configuracao() {
  // The runs are children of the server with its environment: they read
  // the same file, again at each run.
  const std::string arquivo = pl::ArquivoINIProduto();
  std::error_code ec;
  const bool existe = std::filesystem::is_regular_file(arquivo, ec);
  pl::nConfig().Recarregar();
  json chaves = json::array();
  // Unset, the law's date applies (on from 03/2024): "ligada" is then the
  // rule for the competences of today, "definida" false.
  const bool definida = pl::nConfig().Definido("HabilitaFGTSDigital");
  chaves.push_back({{"chave", "HabilitaFGTSDigital"},
                    {"descricao",
                     "FGTS Digital (o FGTS a partir de 03/2024: apurado com os eventos do eSocial e "
                     "recolhido pela guia do FGTS Digital, sem SEFIP)"},
                    {"definida", definida},
                    {"ligada", pl::nConfig().GetHabilitaFGTSDigital(pl::Now())},
                    {"regra", pl::nConfig().RegraFGTSDigital()}});
  // The file by its name: the server's folders are nothing to the clerk.
  return Json(200, {{"arquivo", std::filesystem::path(arquivo).filename().string()},
                    {"existe", existe},
                    {"secao", pl::TnConfig::kSecao},
                    {"chaves", chaves}});
}

}  // namespace web
