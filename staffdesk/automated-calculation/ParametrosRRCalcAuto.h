#pragma once
// The parameter list with which an automated report runs for one company:
// a flat list of texts, name at the even positions and its value after it,
// built from the step, the report code and the values of the run.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Variant.h"

namespace staffdesk {

struct TnContextoParametrosRR {
  // The text of a column of the step's report configuration (empty when the
  // configuration has no row or the column is null).
  std::function<std::string(std::string_view coluna)> Coluna;
  std::string CodigoEmpresa;
  std::string CodigoPerCalculo;  // the company's base period, empty when none
  std::string Competencia;       // short date texts
  std::string FimCompetencia;
  std::string Hoje;
  std::string DataLancamento;  // the accounting entry date
};

// Steps 3, 4, 5, 6, 8, 10, 11, 12, 13 and 16; any other step gives an empty
// list. A step with a common part gives it followed by the code's own part
// (step 4 code 4 its own part alone); names may occur twice.
std::vector<std::string> MontarParametrosRelatorio(int etapa, int codigoRelatorio, const TnContextoParametrosRR& c);

// --- rules of the report step -------------------------------------------------------
// The GPS guide is still printed for the eSocial phase-in group in the
// competence (later it comes from DCTFWeb alone).
bool GuiaGPSDevida(int faseamento, pl::TDateTime competencia);
// The accounting entry date: rule "2" takes the day of the month (the
// competence when no day, the month's end when the day does not exist); any
// other rule the month's last day.
pl::TDateTime DataLancamentoContabil(const std::string& regra, const std::string& dia, pl::TDateTime competencia);
// The codes of a report list ("1;;3" -> 1, 3).
std::vector<int> CodigosRelatorio(const std::string& lista);
// The step a company must have finished, and the guide type of the step.
int EtapaPreRequisito(int etapa);
int TipoGuiaEtapa(int etapa);
// DESCRICAORELATORIO + "_ESTAB_" + code + "_CNPJ_" + the CNPJ's digits.
std::string NomeArquivoEstab(const std::string& descricao, int codigoEstab, const std::string& cnpj);
// The filter of the registered files for the upload page's values, without
// its leading " AND"; a company that is not a code is refused.
std::string MontarFiltroFendo(const std::string& codigoEmpresa, int guia, const std::string& status,
                              pl::TDateTime compet);

}  // namespace staffdesk
