/*
 * Checks what a user typed or chose before entries are stored, and describes the calculation
 * period those entries go to. The checks on a screen item raise pl::EnParam at the first refusal;
 * the checks for inactive events and rubrics instead add lines to a TnAviso and answer false, so
 * one run can report several problems. PeriodoDaEmpresa and CompetenciaMensal fill a
 * TPeriodoEntrada, which ContratosForaDoPeriodo and AvisoCompetenciaFechadaeSocial then read to
 * tell which contracts fall outside the period and whether its competence is closed. Nothing here
 * writes to the database, and no state is kept between calls.
 */
#include "staffdesk/events/EventosMultiplosComum.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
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
#include "platform/ledger/eSocialEnums.h"
#include "platform/ledger/eSocialEventos.h"
#include "platform/screens/Excecoes.h"
#include "platform/screens/ParamItem.h"
#include "platform/ui/Aviso.h"
#include "wagebase/shared-rules/nMoxUtilRubricaESocial.h"

namespace staffdesk::eventos {

namespace {
const char* const kInativo =
    "Este evento não pode ser utilizado. O mesmo está com Status Inativo, favor verificar em "
    "Cadastros\\Específicos Empresa\\Eventos por Empresa.";

// Adds one error per event of the selection whose EVENTOEMP row in the company has a STATUS other
// than 1, and answers true when it added none. An event without an EVENTOEMP row for the company
// yields no row here, so it counts as active.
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
  // Each piece of the selection is checked on its own, so the message can name every piece that
  // fails and not just the first.
  for (const pl::TItemInclusao& i : pl::StrToInclusionExV(eventos)) {
    // A single code must exist itself. Text that is not a number becomes -1 for the query, while
    // the message still shows the text as typed.
    if (!i.faixa) {
      if (pl::ExecutarSQL("SELECT 1 FROM EVENTO WHERE CODIGOEVENTO = :E", pl::Variant(pl::StrToIntDef(i.inicio, -1)))
              ->IsEmpty())
        faltam.push_back(i.inicio);
      continue;
    }
    // A range passes as soon as one event lies inside it: 10 to 20 is accepted with only event 15
    // registered. An open end adds no condition, and "1=1" lets either bound follow with its AND.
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

// Payroll-loan events are recognised by their CODIGOESTRUT, not by their code, so a range that
// merely spans one is refused as a whole.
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
  // Blank is accepted here; whether a value is required is decided by ExigirValorRef.
  if (pl::Trim(valor).empty()) return;
  const std::string campo =
      "Valor inválido para o campo " + (item.Caption.empty() ? item.Alias : item.Caption);
  // Stored in hundredths, as a sheet's cell and a grid's column: more
  // decimals are refused, never rounded.
  if (const std::string porque = pl::MotivoCasasDecimais(valor); !porque.empty())
    throw pl::EnParam(item, campo + ": \"" + pl::Trim(valor) + "\" tem " + porque + ".");
  const double v = pl::StrToFloatDef(valor, 0);
  if (const std::string porque = pl::MotivoValorDigitado(v); !porque.empty())
    throw pl::EnParam(item, campo + ": \"" + pl::FormatFloat("#,##0.00", v) + "\" " + porque + ".");
}

void ExigirValorRef(const pl::TnpqParamItem& item, const std::string& valor, int tipo,
                    const std::string& percentual) {
  // A percentage replaces the typed value in an update only (`tipo` 2). With "10" the value may
  // stay blank; with "0", blank or text that is not a number the percentage counts as absent and
  // the value is required.
  const bool porPercentual = tipo == 2 && pl::StrToFloatDef(pl::Trim(percentual), 0) != 0;
  if ((tipo != 1 && tipo != 2) || porPercentual || !pl::Trim(valor).empty()) return;
  throw pl::EnParam(item, "O campo " + (item.Caption.empty() ? item.Alias : item.Caption) +
                              " está vazio: informe o valor ou a referência a " +
                              (tipo == 1 ? "incluir" : "atualizar") +
                              " (vazio, o evento seria gravado com 0,00). Nada foi gravado.");
}

void ValidarAtualizarIncluir(const pl::TnpqParamItem& item, int tipo) {
  if ((tipo != 1 && tipo != 2) || !item.IsNull()) return;
  // The message spells out the item's own options as "caption=value" pairs, so it follows the item
  // when its options change.
  std::string opcoes;
  for (const auto& o : item.Opcoes()) opcoes += (opcoes.empty() ? "" : ", ") + o.Caption + "=" + o.Valor;
  throw pl::EnParam(item,
                    "Informe em " + (item.Caption.empty() ? item.Alias : item.Caption) + " o que " +
                        (tipo == 1 ? "incluir" : "atualizar") + " (" + opcoes +
                        ", ou os dois): sem nenhum, o evento seria gravado com 0,00. Nada foi gravado.");
}

// Blank passes and leaves `percentual` at 0. Both limits are accepted, so 0 and 1000 pass while -1
// and 1001 are refused, as is text that is not a number.
void ValidarPercentualAumento(const pl::TnpqParamItem& item, const std::string& texto) {
  const std::string t = pl::Trim(texto);
  double percentual = 0;
  // An increase: neither negative (a negative one falls back to the typed
  // value) nor beyond any plausible raise.
  if (!t.empty() && (!pl::TryStrToFloat(t, percentual) || percentual < 0 || percentual > 1000))
    throw pl::EnParam(item, "Percentual Aumento inválido (" + t + "): informe de 0 a 1000%.");
}

// Events of the selection that do not exist are absent from the map, and one with a null
// REFEREVENTO is present with 0. Callers should use find, as RecusarReferenciaIncluida does,
// because operator[] would add the missing event. The last argument of FilterInterval drops its
// leading AND, since the condition follows WHERE directly.
std::map<int, int> ReferenciasDosEventos(const std::string& eventos) {
  std::map<int, int> r;
  if (pl::Trim(eventos).empty()) return r;
  auto ds = pl::ExecutarSQL("SELECT CODIGOEVENTO, COALESCE(REFEREVENTO, 0) FROM EVENTO WHERE " +
                            pl::FilterInterval("CODIGOEVENTO", eventos, pl::tiNumeric, 0, false));
  for (ds->First(); !ds->Eof(); ds->Next()) r[ds->Fields(0)->AsInteger()] = ds->Fields(1)->AsInteger();
  return r;
}

// `horas` chooses both the limit applied and the unit shown: a reference in minutes is tested by
// MotivoMinutosDigitados, anything else by MotivoValorDigitado. The reason returned by either
// completes the sentence after "que".
std::string RecusaLancamento(const std::string& oque, double valor, bool horas) {
  const std::string porque = horas ? pl::MotivoMinutosDigitados(valor) : pl::MotivoValorDigitado(valor);
  if (porque.empty()) return {};
  return oque + " seria " + pl::FormatFloat("#,##0.00", valor) + (horas ? " minutos" : "") + ", que " +
         porque;
}

// The value is tested before the reference, so when both would be refused only the value's reason
// is returned. An amount whose flag is false is not looked at, whatever it holds.
std::string RecusaValores(double valor, bool comValor, double refer, bool comRefer, bool horas) {
  if (comValor)
    if (std::string r = RecusaLancamento("o valor", valor, false); !r.empty()) return r;
  return comRefer ? RecusaLancamento("a referência", refer, horas) : std::string();
}

void RecusarReferenciaIncluida(const pl::TnpqParamItem& item, const std::map<int, int>& referencias,
                               int evento, double refer) {
  // `referencias` is the map built by ReferenciasDosEventos. An event missing from it is judged as
  // an ordinary amount, not as minutes.
  const auto ref = referencias.find(evento);
  if (const std::string recusa = RecusaLancamento(
          "a referência", refer, ref != referencias.end() && ref->second == kReferenciaHoras);
      !recusa.empty())
    throw pl::EnParam(item, "Evento " + std::to_string(evento) + ": " + recusa + ". Nada foi lançado.");
}

bool ConferirEventosInativos(pl::TnAviso& avisos, const std::string& empresas, const std::string& eventos) {
  auto emps = pl::ExecutarSQL(" SELECT DISTINCT CODIGOEMPRESA  FROM EVENTOEMP  WHERE STATUS <> 1 " +
                              pl::FilterInterval("CODIGOEMPRESA", empresas));
  bool ok = true;
  // ListarInativos stands on the left of && on purpose: with `ok` first, the first company with an
  // inactive event would stop the listing for the companies after it.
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
  // Only these three outcomes on dates refuse the event; any other outcome of the validation lets
  // it through.
  if (r->Validacao != vrDataNula && r->Validacao != vrDataInferiorVigencia && r->Validacao != vrDataForaVigencia)
    return true;
  // Line breaks become spaces so that the message fits in one title; the event's code follows as
  // an error under it.
  avisos.AddTituloMensagem(pl::StringReplace(r->Mensagem, "\r\n", " "), pl::ntMsgErro);
  avisos.AddErro("Código evento: " + std::to_string(evento));
  return false;
}

// Uses LerCompetencia only for its exception, which is raised again as EnParam so that the error
// is tied to the screen item. The date read is discarded.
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
  // "08/2025" is tried first as "01/08/2025". A full date such as "15/08/2025" does not parse with
  // the prefix and is read by the second attempt; both give 01/08/2025.
  if (pl::TryStrToDateTime("01/" + t, d) || pl::TryStrToDateTime(t, d)) return pl::StartOfTheMonth(d);
  throw pl::Exception("Competência inválida: " + t);
}

std::string ReferenciasEscolhidas(const std::string& texto) {
  std::string r;
  // The kinds are numbered from 1 to 7, and each one switched on is appended in ascending order,
  // so kinds 4 and 1 give "1,4".
  for (int k = 1; k <= 7; ++k)
    if (pl::BitLigado(texto, k)) r += (r.empty() ? "" : ",") + std::to_string(k);
  return r;
}

std::string TextoEvento(int evento, const std::string& descricao) {
  return "'" + pl::PreencherZeros(std::to_string(evento), 4) + " - " + descricao + "'";
}

bool ValidarEventoHoraExtra(int, int, int, int, double, pl::TnAviso&) { return true; }

bool PodeArredondarFracao(const std::string&, int referEvento) { return referEvento == 1 || referEvento == 4; }

// Doubling, rounding and halving gives the nearest half: 7.3 becomes 14.6, then 15, then 7.5,
// while 7.2 becomes 14.4, then 14, then 7. An exact quarter moves away from zero, so 7.25 gives
// 7.5.
double ArredondarFracaoAvisar(double refer, bool) { return std::round(refer * 2.0) / 2.0; }

bool ConfirmarLctoEvVariavelPerCalcSuperior(int, int) { return true; }

TPeriodoEntrada PeriodoDaEmpresa(int empresa, int periodo) {
  TPeriodoEntrada r;
  auto per = pl::ExecutarSQL(
      "SELECT COALESCE(P.DATAINICIALFOLHA, P.COMPET), P.COMPET, P.CODIGOTIPOCALC, T.DESCRTIPOCALC, "
      "P.DATAFINALFOLHA "
      "FROM PERIODOCALCULO P LEFT JOIN TIPOCALCULO T ON T.CODIGOTIPOCALC = P.CODIGOTIPOCALC "
      "WHERE P.CODIGOEMPRESA = :E AND P.CODIGOPERCALCULO = :P",
      pl::VarArrayOf({empresa, periodo}));
  // A period that is not found returns the defaults, with Existe false and every date 0. Callers
  // can test Existe, or rely on the functions below, which answer empty for such dates.
  if (per->IsEmpty()) return r;
  r.Existe = true;
  if (!per->Fields(0)->IsNull()) r.Inicio = per->Fields(0)->AsDateTime();
  if (!per->Fields(1)->IsNull()) {
    r.Competencia = per->Fields(1)->AsDateTime();
    r.Compet = pl::FormatDateTime("mm/yyyy", r.Competencia);
  }
  r.Tipo = per->Fields(2)->IsNull() ? 0 : per->Fields(2)->AsInteger();
  r.DescricaoTipo = pl::Trim(per->Fields(3)->AsString());
  // The LEFT JOIN keeps a period whose kind has no TIPOCALCULO row; its description is then built
  // from the number, such as "tipo 7".
  if (r.DescricaoTipo.empty()) r.DescricaoTipo = "tipo " + std::to_string(r.Tipo);
  // Without a payroll end date, the last day of the competence's month is used. DateOf cuts the
  // time that EndOfTheMonth carries, so Fim compares as a plain day.
  if (!per->Fields(4)->IsNull())
    r.Fim = per->Fields(4)->AsDateTime();
  else if (r.Competencia > 0)
    r.Fim = pl::DateOf(pl::EndOfTheMonth(r.Competencia));
  return r;
}

// The query brings the contracts dismissed up to the period's end or admitted after it, and the
// loop sorts them into the three cases. For a period from 01/08 to 31/08, a dismissal on 15/07 is
// `Antes`, one on 15/08 is inside the period, and an admission on 05/09 comes after it. Contracts
// that match no case are left out of the map, so absence means nothing stands against the entry.
std::map<int, TContratoForaDoPeriodo> ContratosForaDoPeriodo(int empresa, const TPeriodoEntrada& periodo,
                                                             const std::set<int>& contratos) {
  std::map<int, TContratoForaDoPeriodo> r;
  if (periodo.Inicio <= 0) return r;
  // A termination's own periods pay the contract it dismisses.
  const bool rescisao = periodo.Tipo >= 60 && periodo.Tipo <= 63;
  const pl::TDateTime fim = periodo.Fim > 0 ? periodo.Fim : periodo.Inicio;
  auto ds = pl::ExecutarSQL(
      "SELECT F.CODIGOFUNCCONTR, F.DATAADM, F.DATADEM, (SELECT MIN(R.CODIGOPERCALCULO) FROM RESCISAO R WHERE "
      "R.CODIGOEMPRESA = F.CODIGOEMPRESA AND R.CODIGOFUNCCONTR = F.CODIGOFUNCCONTR AND R.COMPLEMENTAR = 0), "
      "(SELECT MIN(P.CODIGOPERCALCULO) FROM PERIODOCALCULO P WHERE P.CODIGOEMPRESA = F.CODIGOEMPRESA AND "
      "P.CODIGOTIPOCALC = 60 AND P.COMPET <= F.DATADEM AND P.DATAFINALFOLHA >= F.DATADEM) "
      "FROM FUNCCONTRATO F WHERE F.CODIGOEMPRESA = :E AND (F.DATADEM <= :FIM OR F.DATAADM > :FIM)",
      pl::VarArrayOf({empresa, pl::Variant::FromDate(static_cast<int>(fim))}));
  const std::string nome = "período de cálculo";
  for (ds->First(); !ds->Eof(); ds->Next()) {
    const int contrato = ds->Fields(0)->AsInteger();
    // The filter on `contratos` is applied here and not in the SQL; an empty set lets every
    // contract through.
    if (!contratos.empty() && !contratos.count(contrato)) continue;
    // A null date becomes 0, which the tests below read as "no such date"; the time of day is cut
    // so that days compare with days.
    const pl::TDateTime adm = ds->Fields(1)->IsNull() ? 0 : pl::DateOf(ds->Fields(1)->AsDateTime());
    const pl::TDateTime dem = ds->Fields(2)->IsNull() ? 0 : pl::DateOf(ds->Fields(2)->AsDateTime());
    // The order matters: a dismissal before the period is refused even in a termination's period,
    // while one inside it is refused only when `rescisao` is false.
    if (dem > 0 && dem < pl::DateOf(periodo.Inicio)) {
      r[contrato] = {true, "demitido em " + pl::DateToStr(dem)};
    } else if (dem > 0 && dem <= pl::DateOf(fim) && !rescisao) {
      // The period of the termination already recorded (not complementary) comes first; failing
      // that, a period of type 60 whose dates contain the dismissal. With neither, the message
      // leaves out the period.
      const pl::Variant per =
          !ds->Fields(3)->IsNull() ? ds->Fields(3)->AsVariant() : ds->Fields(4)->AsVariant();
      r[contrato] = {false,
                     "demitido em " + pl::DateToStr(dem) +
                         ", dentro do período: o mês da demissão é pago pela rescisão" +
                         (per.IsClear() ? std::string() : " (" + nome + " " + pl::VarToStr(per) + ")") +
                         ", e o lançamento é feito nela"};
    } else if (adm > pl::DateOf(fim)) {
      r[contrato] = {false, "admitido em " + pl::DateToStr(adm) + ", depois do período"};
    }
  }
  return r;
}

// Existe stays false, since no PERIODOCALCULO row stands behind the result. A date of 0 or less
// returns the defaults, for which AvisoCompetenciaFechadaeSocial gives no warning.
TPeriodoEntrada CompetenciaMensal(pl::TDateTime data) {
  TPeriodoEntrada r;
  if (data <= 0) return r;
  r.Competencia = pl::StartOfTheMonth(data);
  r.Inicio = r.Competencia;
  r.Compet = pl::FormatDateTime("mm/yyyy", r.Competencia);
  r.Tipo = 1;
  return r;
}

// Each step that finds nothing returns "": no competence, no closing in force, no transaction row,
// or a transaction whose status is not among StatusProcessados. A closing that exists but is not
// yet processed therefore gives no warning.
std::string AvisoCompetenciaFechadaeSocial(int empresa, const TPeriodoEntrada& periodo,
                                           const std::string& oque) {
  if (periodo.Competencia <= 0) return {};
  // The 13th salary's payrolls close the year's annual apuração.
  const bool anual = periodo.Tipo == 21 || periodo.Tipo == 22 || periodo.Tipo == 23;
  const std::int64_t fechamento =
      pl::TnMoxeSocialGravarEventoS1299::PegarFechamentoVigente(empresa, periodo.Competencia, anual ? 2 : 1);
  if (fechamento == 0) return {};
  auto st = pl::ExecutarSQL(
      "SELECT STATUS FROM ESOCIALTRANSACAO WHERE CODIGOEMPRESA = :E AND CODIGOESOCIALTRANSACAO = :C",
      pl::VarArrayOf({empresa, static_cast<long long>(fechamento)}));
  if (st->IsEmpty()) return {};
  const auto status = static_cast<pl::TneSocialStatusTransacao>(st->Fields(0)->AsInteger());
  const auto& processados = pl::StatusProcessados();
  if (std::find(processados.begin(), processados.end(), status) == processados.end()) return {};
  // The annual case names only the year, because that closing covers the whole year and not the
  // month held in Competencia.
  const std::string competencia =
      anual ? "A apuração anual (13º salário) de " + pl::FormatDateTime("yyyy", periodo.Competencia)
            : "A competência " + periodo.Compet;
  return competencia + " da empresa " + std::to_string(empresa) +
         " está fechada no eSocial: o fechamento S-1299 (transação " + std::to_string(fechamento) +
         ") foi processado. " + oque +
         " não chegam ao eSocial enquanto ela estiver fechada: gere a reabertura (S-1298), recalcule e envie "
         "os eventos da competência e um novo fechamento.";
}

}  // namespace staffdesk::eventos
