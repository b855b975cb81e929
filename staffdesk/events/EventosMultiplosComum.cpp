#include "staffdesk/events/EventosMultiplosComum.h"

#include <cmath>
#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/core/Digitado.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SQLDataSet.h"
#include "platform/db/SqlFiltros.h"
#include "platform/screens/Excecoes.h"
#include "platform/screens/ParamItem.h"
#include "platform/ui/Aviso.h"
#include "wagebase/shared-rules/nMoxUtilRubricaESocial.h"

namespace staffdesk::eventos {

namespace {
const char* const kInativo =
    "Este evento não pode ser utilizado. O mesmo está com Status Inativo, favor verificar em "
    "Cadastros\\Específicos Empresa\\Eventos por Empresa.";

bool ListarInativos(pl::TnAviso& avisos, int empresa, const std::string& eventos) {
  auto ds = pl::ExecutarSQL(" SELECT CODIGOEMPRESA       , CODIGOEVENTO  FROM EVENTOEMP  WHERE STATUS <> 1    AND "
                            "CODIGOEMPRESA = " +
                            pl::InteiroParaSQL(empresa) + pl::FilterInterval("CODIGOEVENTO", eventos) +
                            " ORDER BY 1, 2 ");
  bool algum = false;
  for (ds->First(); !ds->Eof(); ds->Next()) {
    avisos.AddErro(pl::Format("Evento %d: ", {ds->FieldByName("CODIGOEVENTO")->AsInteger()}) + kInativo, empresa);
    algum = true;
  }
  return !algum;
}
}  // namespace

void ValidarEventosCadastrados(const pl::TnpqParamItem& item, const std::string& eventos) {
  if (pl::Trim(eventos).empty()) return;
  std::vector<std::string> faltam;
  for (const pl::TItemInclusao& i : pl::StrToInclusionExV(eventos)) {
    if (!i.faixa) {
      if (pl::ExecutarSQL("SELECT 1 FROM EVENTO WHERE CODIGOEVENTO = :E", pl::Variant(pl::StrToIntDef(i.inicio, -1)))
              ->IsEmpty())
        faltam.push_back(i.inicio);
      continue;
    }
    std::string cond = "1=1";
    if (!i.inicio.empty()) cond += " AND CODIGOEVENTO >= " + pl::InteiroParaSQL(pl::StrToIntDef(i.inicio, 0));
    if (!i.fim.empty()) cond += " AND CODIGOEVENTO <= " + pl::InteiroParaSQL(pl::StrToIntDef(i.fim, 0));
    if (pl::ExecutarSQL("SELECT 1 FROM EVENTO WHERE " + cond)->IsEmpty())
      faltam.push_back((i.inicio.empty() ? "" : i.inicio) + ".." + (i.fim.empty() ? "" : i.fim));
  }
  if (faltam.empty()) return;
  std::string lista;
  for (const std::string& f : faltam) lista += (lista.empty() ? "" : ", ") + f;
  throw pl::EnParam(item, (faltam.size() == 1 ? "Evento não cadastrado: " : "Eventos não cadastrados: ") + lista +
                              ". Nada foi lançado.");
}

void ValidarEmprestimo(const pl::TnpqParamItem& item, const std::string& eventos) {
  if (pl::Trim(eventos).empty()) return;
  if (pl::TnDMSQLDataSet().PegarTemRegistro(
          "EVENTO", "CODIGOEVENTO",
          pl::FilterInterval("CODIGOEVENTO", eventos, pl::tiNumeric, 0, false) +
              " AND CODIGOESTRUT IN('97.05.03','97.05.04')"))
    throw pl::EnParam(item,
                      "Não é permitido lançamentos de Empréstimo Crédito do Trabalhador, \r\n utilize a rotina "
                      "específica.");
}

void ValidarValorRef(const pl::TnpqParamItem& item, const std::string& valor) {
  if (pl::Trim(valor).empty()) return;
  const double v = pl::StrToFloatDef(valor, 0);
  if (const std::string porque = pl::MotivoValorDigitado(v); !porque.empty())
    throw pl::EnParam(item, "Valor inválido para o campo " +
                                (item.Caption.empty() ? item.Alias : item.Caption) + ": \"" +
                                pl::FormatFloat("#,##0.00", v) + "\" " + porque + ".");
}

bool ConferirEventosInativos(pl::TnAviso& avisos, const std::string& empresas, const std::string& eventos) {
  auto emps = pl::ExecutarSQL(" SELECT DISTINCT CODIGOEMPRESA  FROM EVENTOEMP  WHERE STATUS <> 1 " +
                              pl::FilterInterval("CODIGOEMPRESA", empresas));
  bool ok = true;
  for (emps->First(); !emps->Eof(); emps->Next())
    ok = ListarInativos(avisos, emps->FieldByName("CODIGOEMPRESA")->AsInteger(), eventos) && ok;
  return ok;
}

bool ConferirEventosInativosEmpresa(pl::TnAviso& avisos, int empresa, const std::string& eventos) {
  return ListarInativos(avisos, empresa, eventos);
}

bool ValidarRubrica(pl::TnAviso& avisos, int evento, pl::TDateTime compet) {
  TnMoxUtilRubricaESocial util(tcrEvento, evento, compet, true, tvrNaoValidarSimplificado);
  auto r = util.GetValidacaoVigenciaESocial();
  if (r->Validacao != vrDataNula && r->Validacao != vrDataInferiorVigencia && r->Validacao != vrDataForaVigencia)
    return true;
  avisos.AddTituloMensagem(pl::StringReplace(r->Mensagem, "\r\n", " "), pl::ntMsgErro);
  avisos.AddErro("Código evento: " + std::to_string(evento));
  return false;
}

void ValidarCompetencia(const pl::TnpqParamItem& item, const std::string& texto) {
  try {
    LerCompetencia(texto);
  } catch (const pl::Exception& e) {
    throw pl::EnParam(item, e.what());
  }
}

pl::TDateTime LerCompetencia(const std::string& texto) {
  const std::string t = pl::Trim(texto);
  if (t.empty()) return 0;
  pl::TDateTime d = 0;
  if (pl::TryStrToDateTime("01/" + t, d) || pl::TryStrToDateTime(t, d)) return pl::StartOfTheMonth(d);
  throw pl::Exception("Competência inválida: " + t);
}

std::string ReferenciasEscolhidas(const std::string& texto) {
  std::string r;
  for (int k = 1; k <= 7; ++k)
    if (pl::BitLigado(texto, k)) r += (r.empty() ? "" : ",") + std::to_string(k);
  return r;
}

std::string TextoEvento(int evento, const std::string& descricao) {
  return "'" + pl::PreencherZeros(std::to_string(evento), 4) + " - " + descricao + "'";
}

bool ValidarEventoHoraExtra(int, int, int, int, double, pl::TnAviso&) { return true; }

bool PodeArredondarFracao(const std::string&, int referEvento) { return referEvento == 1 || referEvento == 4; }

double ArredondarFracaoAvisar(double refer, bool) { return std::round(refer * 2.0) / 2.0; }

bool ConfirmarLctoEvVariavelPerCalcSuperior(int, int) { return true; }

}  // namespace staffdesk::eventos
