// The accounting audits' shared pieces, the companies that do not post
// (9999) and the calculation-order audits: a debit or provision produced
// before a later posting of an event of its payroll is out of date.
#include <functional>
#include <initializer_list>
#include <string>

#include "platform/core/ExternalVars.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Params.h"
#include "platform/db/CatalogoSchema.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "wageaudit/audits/accounting/nMoxAuditoriaContabil.h"
#include "wageaudit/framework/nMoxAuditoriaUtil.h"

using namespace auditoria;

// The count kept here is what NenhumProblema reads, so a finding written straight through
// AddResultado would not stop the "nothing found" row. An Executar that uses this pair sets
// FTotalRegistro to 0 before its first finding.
void TnMoxAuditoriaContabilBase::Achado(int empresa, std::string mensagem, TnVariantArray chave) {
  AddResultado(empresa, 0, std::move(mensagem), std::move(chave));
  ++FTotalRegistro;
}

// Call it last, after the result loop. The row it adds carries company 0 and an empty key, and
// leaves the count untouched.
void TnMoxAuditoriaContabilBase::NenhumProblema() {
  if (FTotalRegistro == 0) AddResultado(0, 0, "Nenhum problema encontrado", {});
}

namespace auditoria {

// Throws instead of falling back to company 0, so an audit cannot run for the wrong reference
// company. An empty value is refused.
int EmpresaAtivaContabil(const char* variavel) {
  const std::string texto = pl::Trim(pl::PegarValorExternalVar(variavel));
  int empresa = 0;
  // The character test runs before the conversion and lets through digits and the minus sign:
  // "12a" stops here, while "1-2" passes it and is left for TryStrToInt to judge.
  if (texto.empty() || texto.find_first_not_of("0123456789-") != std::string::npos || !pl::TryStrToInt(texto, empresa))
    throw pl::Exception("A empresa ativa (" + std::string(variavel) + ") \"" + texto +
                        "\" não é um código de empresa válido; a auditoria contábil não foi executada.");
  return empresa;
}

// Callers append the result directly after a finished condition, so the fragment has to bring its
// own AND. `coluna` must use an alias present in the caller's query.
std::string FiltroContabilizaSim(std::string_view coluna, const pl::TParams& p) {
  return pl::FilterInterval(coluna, pl::Trim(Texto(p, "pEmpresasContabilizaSim")), pl::tiNumeric, 0, true, 0);
}

// Builds only the FROM part, and its aliases (CE, FPC, PC, PCB, EP, FC, FP, FL) are what callers
// write their conditions against. With `eventos` there is one row per calculated event, otherwise
// one per employee and period. Every piece ends in a space because callers append another JOIN or
// WHERE directly.
std::string PeriodosAuditados(bool eventos, bool local) {
  std::string s =
      eventos ? "FROM CALCULOEVENTO CE JOIN FUNCPERCALCULO FPC ON FPC.CODIGOEMPRESA = CE.CODIGOEMPRESA "
                "AND FPC.CODIGOPERCALCULO = CE.CODIGOPERCALCULO AND FPC.CODIGOFUNCCONTR = CE.CODIGOFUNCCONTR "
              : "FROM FUNCPERCALCULO FPC ";
  // PCB is joined on calculation type and competence without the company. One reference period
  // thus reaches the periods of other companies with the same type and competence, even where
  // their period codes differ.
  s += "JOIN PERIODOCALCULO PC ON PC.CODIGOEMPRESA = FPC.CODIGOEMPRESA AND PC.CODIGOPERCALCULO = FPC.CODIGOPERCALCULO "
       "JOIN PERIODOCALCULO PCB ON PCB.CODIGOTIPOCALC = PC.CODIGOTIPOCALC AND PCB.COMPET = PC.COMPET "
       "JOIN EMPRESA EP ON EP.CODIGOEMPRESA = FPC.CODIGOEMPRESA "
       "JOIN FUNCCONTRATO FC ON FC.CODIGOEMPRESA = FPC.CODIGOEMPRESA AND FC.CODIGOFUNCCONTR = FPC.CODIGOFUNCCONTR "
       "JOIN FUNCPESSOA FP ON FP.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA ";
  // Matching the transfer date to the period's DATALOCAL picks the location that the period itself
  // names. Without it, an employee with two transfers would appear under both establishments and
  // reach debits of the wrong one.
  if (local)
    s += "JOIN FUNCLOCAL FL ON FL.CODIGOEMPRESA = FPC.CODIGOEMPRESA AND FL.CODIGOFUNCCONTR = FPC.CODIGOFUNCCONTR "
         "AND FL.DATATRANSF = FPC.DATALOCAL ";
  return s;
}

}  // namespace auditoria

namespace {

// The query behind `ds` must select both CODIGOEMPRESA and NOMEEMPRESA. The separator is included,
// so the message text follows directly.
std::string EmpresaNome(const pl::TnClientDataSet& ds) {
  return "Empresa: " + Str(ds, "CODIGOEMPRESA") + " " + Str(ds, "NOMEEMPRESA") + " | ";
}

// A period's row written after a debit makes it out of date when a debit
// may take it: a row of a tax or of a base (structures 98 and 99.04, the
// IRRF bases 99.02.01.03), an earning or discount entering a base, or an
// event the register does not hold. A row no debit takes (a receipt's net
// the payroll discounts, a total, written by the remuneration import after
// its tax recalculation) changes none, whenever it was written.
std::string LinhaQueOsDebitosTomam() {
  // The fragment starts with AND and needs alias CE in the outer query. Being EXISTS tests, it
  // filters rows without multiplying them. For example, an event of type 1 with INSSMENSAL 1
  // passes whatever its structure; the same event with type 4 passes only if its structure is one
  // of the listed ones. For INCIDESOCIALIRRF the codes 0, 1 and 9 count as no incidence, and
  // CODINCPISPASEP is compared as text.
  return " AND (NOT EXISTS (SELECT 1 FROM EVENTO EV WHERE EV.CODIGOEVENTO = CE.CODIGOEVENTO) OR EXISTS (SELECT 1 "
         "FROM EVENTO EV WHERE EV.CODIGOEVENTO = CE.CODIGOEVENTO AND (EV.CODIGOESTRUT LIKE '98.%' OR "
         "EV.CODIGOESTRUT LIKE '99.04.%' OR EV.CODIGOESTRUT LIKE '99.02.01.03.%' OR (EV.TIPOEVENTO IN (1, 2, 3, 5, "
         "6) AND (EV.INCIDESOCIALCP <> 0 OR EV.INCIDESOCIALFGTS <> 0 OR EV.INCIDESOCIALIRRF NOT IN (0, 1, 9) OR "
         "EV.INCIDESOCIALCONTRSIND <> 0 OR EV.CODINCPISPASEP <> '00' OR EV.INSSMENSAL <> 0 OR EV.INSS13 <> 0 OR "
         "EV.INSSFERIAS <> 0 OR EV.FGTSMENSAL <> 0 OR EV.FGTS13 <> 0 OR EV.FGTSFERIAS <> 0 OR EV.IRRFMENSAL <> 0 OR "
         "EV.IRRF13 <> 0 OR EV.IRRFFERIAS <> 0 OR EV.PISMENSAL <> 0 OR EV.PIS13 <> 0 OR EV.PISFERIAS <> 0)))))";
}

// Goes with the queries that contain kPeriodoSelecionado: the active company first, then the
// period code. Reading the active company may throw, which ends the audit before its query runs.
pl::Variant Valores(const pl::TParams& p) {
  const int empresa = EmpresaAtivaContabil();
  return pl::VarArrayOf({empresa, Inteiro(p, "pCodigoPerCalculo")});
}

// One debit order audit over the debit table `tabela` (alias D) joined on
// `juncao`; one finding per company and debit key.
struct TDebitoOrdem {
  // Table name, key column and join are pasted into the SQL as text, so they must be constants of
  // the code and never user input.
  const char* tabela;
  const char* chave;
  // May refer to CE, FPC, PC, FL and the other aliases of PeriodosAuditados(true, true), and to
  // the debit table as D.
  const char* juncao;
  // The debit key is appended directly, so the text must end in a space.
  const char* mensagem;
};

// Findings go out through `achado`, so this free function can feed the calling audit's own
// counter. Callers check for an empty company list beforehand.
void ExecutarDebito(const TDebitoOrdem& d, const pl::TParams& p,
                    const std::function<void(int, std::string, TnVariantArray)>& achado) {
  const std::string filtro = FiltroContabilizaSim("PC.CODIGOEMPRESA", p);
  const pl::Variant valores = Valores(p);
  // The comparison is strict: with a debit made at 10:00, an event posted at 10:00 is not late,
  // but those of 10:05 and 10:07 are. GROUP BY folds these two into a single row for the debit.
  auto cur = pl::ExecutarSQL("SELECT FPC.CODIGOEMPRESA, EP.NOMEEMPRESA, D." + std::string(d.chave) + " AS CHAVE " +
                                 PeriodosAuditados(true, true) + "JOIN " + d.tabela + " D ON " + d.juncao +
                                 " WHERE " + kPeriodoSelecionado + filtro +
                                 " AND CE.DATAHORALCTO > D.DATAHORADEBITO" + LinhaQueOsDebitosTomam() +
                                 " GROUP BY FPC.CODIGOEMPRESA, EP.NOMEEMPRESA, D." + d.chave + " ORDER BY 1, 3",
                             valores);
  for (pl::TnClientDataSet& ds = *cur; !ds.Eof(); ds.Next()) {
    const int empresa = Int(ds, "CODIGOEMPRESA");
    // The result key holds the company alone, because the grouped row no longer belongs to one
    // employee.
    achado(empresa, EmpresaNome(ds) + d.mensagem + Str(ds, "CHAVE") + " é anterior ao cálculo da Folha de Pagamento do Período Selecionado ",
           {pl::Variant(empresa)});
  }
}

}  // namespace

// ---- 9999 -----------------------------------------------------------------------------------------

void TnMoxAuditoriaEmpresaNaoContabiliza::Executar(const pl::TParams& AParams) {
  const std::string nao = pl::Trim(Texto(AParams, "pEmpresasContabilizaNao"));
  const std::string filtro = pl::FilterInterval("CODIGOEMPRESA", nao, pl::tiNumeric, 0, false, 0);
  // Leaves before the query is assembled into use: here the filter stands directly after WHERE,
  // without a leading AND, and an empty list would have no company to select.
  if (nao.empty()) return;
  auto cur = pl::ExecutarSQL("SELECT CODIGOEMPRESA, NOMEEMPRESA FROM EMPRESA WHERE " + filtro +
                             " ORDER BY CODIGOEMPRESA");
  for (pl::TnClientDataSet& ds = *cur; !ds.Eof(); ds.Next()) {
    const int empresa = Int(ds, "CODIGOEMPRESA");
    // Written without the counter, so this audit adds no "nothing found" row when the list is
    // empty or matches no company.
    AddResultado(empresa, 0,
                 "Empresa: " + pl::IntToStr(empresa) + " " + Str(ds, "NOMEEMPRESA") + " | " +
                     "Não utiliza Contabilização" + " ",
                 {pl::Variant(empresa)});
  }
}

// ---- Debits ---------------------------------------------------------------------------------------

void TnMoxAuditoriaINSSDiferencaHorario::Executar(const pl::TParams& AParams) {
  // Clears the count of an earlier run on the same object; a leftover value would suppress the
  // "nothing found" row.
  FTotalRegistro = 0;
  // With no posting company the audit ends without any row, not even "nothing found", and without
  // reading the active company.
  if (pl::Trim(Texto(AParams, "pEmpresasContabilizaSim")).empty()) return;
  // A GPS debit is tied to the payroll by establishment, by a date inside the payroll period and
  // by its two payroll origin keys. Debits of other origins are left out.
  ExecutarDebito(
                 {"DEBITOGPS", "CHAVEDEBITOGPS",
                  "D.CODIGOEMPRESA = CE.CODIGOEMPRESA AND D.CODIGOESTAB = FL.CODIGOESTAB "
                  "AND D.DATALCTOCTR BETWEEN PC.DATAINICIALFOLHA AND PC.DATAFINALFOLHA "
                  "AND D.CHAVEORIGEM IN ('MOX-GPS(EMP)', 'MOX-GPS(FUNC)')",
                  "Horário de cálculo de Débito GPS "},
                 AParams, [this](int e, std::string m, TnVariantArray c) { Achado(e, std::move(m), std::move(c)); });
  NenhumProblema();
}

void TnMoxAuditoriaContribuicaoSindicalDiferencaHorario::Executar(const pl::TParams& AParams) {
  FTotalRegistro = 0;
  if (pl::Trim(Texto(AParams, "pEmpresasContabilizaSim")).empty()) return;
  // Same path as the GPS audit, but narrowed further: besides the single origin key, the debit
  // must be of TIPODEBITO 2.
  ExecutarDebito(
                 {"DEBITOSINDICAL", "CHAVEDEBITOSIND",
                  "D.CODIGOEMPRESA = CE.CODIGOEMPRESA AND D.CODIGOESTAB = FL.CODIGOESTAB "
                  "AND D.DATALCTOCTR BETWEEN PC.DATAINICIALFOLHA AND PC.DATAFINALFOLHA "
                  "AND D.CHAVEORIGEM = 'MOX-GRCS(FUNC)' AND D.TIPODEBITO = 2",
                  "Horario de cálculo do Débito Sindical "},
                 AParams, [this](int e, std::string m, TnVariantArray c) { Achado(e, std::move(m), std::move(c)); });
  NenhumProblema();
}

void TnMoxAuditoriaFGTSGRRFDiferencaHorario::Executar(const pl::TParams& AParams) {
  FTotalRegistro = 0;
  const std::string filtro = FiltroContabilizaSim("CE.CODIGOEMPRESA", AParams);
  if (pl::Trim(Texto(AParams, "pEmpresasContabilizaSim")).empty()) return;
  // Has its own query because the debit is reached through the employee's row in DEBITOFGTSFUNC,
  // while the time to compare is in DEBITOFGTS. Grouping includes the employee, so one debit with
  // late events for three employees gives three findings.
  auto cur = pl::ExecutarSQL(
      "SELECT FPC.CODIGOEMPRESA, EP.NOMEEMPRESA, FPC.CODIGOFUNCCONTR, FP.NOMEFUNC, DF.CHAVEDEBITOFGTS " +
          PeriodosAuditados(true, true) +
          "JOIN DEBITOFGTSFUNC DFF ON DFF.CODIGOEMPRESA = CE.CODIGOEMPRESA AND DFF.CODIGOFUNCCONTR = FPC.CODIGOFUNCCONTR "
          "AND DFF.CODIGOESTAB = FL.CODIGOESTAB AND DFF.DATALCTOCTR BETWEEN PC.DATAINICIALFOLHA AND PC.DATAFINALFOLHA "
          "JOIN DEBITOFGTS DF ON DF.CODIGOEMPRESA = DFF.CODIGOEMPRESA AND DF.CODIGOESTAB = DFF.CODIGOESTAB "
          "AND DF.DATALCTOCTR BETWEEN PC.DATAINICIALFOLHA AND PC.DATAFINALFOLHA "
          "AND DF.CHAVEDEBITOFGTS = DFF.CHAVEDEBITOFGTS WHERE " +
          kPeriodoSelecionado + filtro +
          " AND CE.DATAHORALCTO > DF.DATAHORADEBITO" + LinhaQueOsDebitosTomam() +
          " GROUP BY FPC.CODIGOEMPRESA, EP.NOMEEMPRESA, FPC.CODIGOFUNCCONTR, FP.NOMEFUNC, DF.CHAVEDEBITOFGTS "
          "ORDER BY 1, 3, 4, 5",
      Valores(AParams));
  for (pl::TnClientDataSet& ds = *cur; !ds.Eof(); ds.Next()) {
    const int empresa = Int(ds, "CODIGOEMPRESA");
    // Unlike the GPS and union audits, the key includes the employee's contract, matching the
    // grouping of the query.
    Achado(empresa,
           EmpresaNome(ds) + "Horário de cálculo do Débito FGTS/GRRF " + Str(ds, "CHAVEDEBITOFGTS") +
               " é anterior ao cálculo da Folha de Pagamento do Período Selecionado ",
           Chave(empresa, Int(ds, "CODIGOFUNCCONTR")));
  }
  NenhumProblema();
}

// Selects by period code in the chosen companies and establishments, not by type and competence,
// so it needs neither PCB nor the active company. It also keeps no count and writes no "nothing
// found" row.
void TnMoxAuditoriaIRRFDiferencaHorario::Executar(const pl::TParams& AParams) {
  const std::string filtro =
      pl::FilterInterval("PC.CODIGOEMPRESA", Empresas(AParams), pl::tiNumeric, 0, true, 0) +
      pl::FilterInterval("FL.CODIGOESTAB", pl::Trim(Texto(AParams, "pFiliais")), pl::tiNumeric, 0, true, 0) +
      (Inteiro(AParams, "pCodigoTipoCalc") > 0
           ? pl::FilterInterval("PC.CODIGOTIPOCALC", pl::IntToStr(Inteiro(AParams, "pCodigoTipoCalc")),
                                pl::tiNumeric, 0, true, 0)
           : std::string());
  // The period code is the single bound value; the filters are already in the text. The
  // calculation type restricts the periods only when it is above 0.
  auto cur = pl::ExecutarSQL(
      "SELECT FPC.CODIGOEMPRESA, EP.NOMEEMPRESA, DF.CHAVEDEBITOFED "
      "FROM CALCULOEVENTO CE JOIN FUNCPERCALCULO FPC ON FPC.CODIGOEMPRESA = CE.CODIGOEMPRESA "
      "AND FPC.CODIGOPERCALCULO = CE.CODIGOPERCALCULO AND FPC.CODIGOFUNCCONTR = CE.CODIGOFUNCCONTR "
      "JOIN PERIODOCALCULO PC ON PC.CODIGOEMPRESA = FPC.CODIGOEMPRESA AND PC.CODIGOPERCALCULO = FPC.CODIGOPERCALCULO "
      "JOIN FUNCLOCAL FL ON FL.CODIGOEMPRESA = FPC.CODIGOEMPRESA AND FL.CODIGOFUNCCONTR = FPC.CODIGOFUNCCONTR "
      "AND FL.DATATRANSF = FPC.DATALOCAL "
      "JOIN EMPRESA EP ON EP.CODIGOEMPRESA = FPC.CODIGOEMPRESA "
      "JOIN DEBITOFEDERAL DF ON DF.CODIGOEMPRESA = CE.CODIGOEMPRESA AND DF.CODIGOESTAB = FL.CODIGOESTAB "
      "AND DF.DATALCTOCTR BETWEEN PC.DATAINICIALFOLHA AND PC.DATAFINALFOLHA AND DF.CHAVEORIGEM LIKE 'MOX-IRRF%' "
      "AND DF.FORMADEBITO IN (0, 2) "
      "WHERE PC.CODIGOPERCALCULO = :pCodigoPerCalculo" +
          filtro +
          " AND CE.DATAHORALCTO > DF.DATAHORADEBITO" + LinhaQueOsDebitosTomam() +
          " GROUP BY FPC.CODIGOEMPRESA, EP.NOMEEMPRESA, DF.CHAVEDEBITOFED ORDER BY 1, 3",
      pl::Variant(Inteiro(AParams, "pCodigoPerCalculo")));
  for (pl::TnClientDataSet& ds = *cur; !ds.Eof(); ds.Next()) {
    const int empresa = Int(ds, "CODIGOEMPRESA");
    AddResultado(empresa, 0,
                 EmpresaNome(ds) + "Horário de cálculo do Débito IRRF " + Str(ds, "CHAVEDEBITOFED") +
                     " é anterior ao cálculo da Folha de Pagamento do Período Selecionado ",
                 {pl::Variant(empresa)});
  }
}

// ---- Provisions -----------------------------------------------------------------------------------

namespace {

// The employees of the audited periods without a provision row in the
// competence ("N") and those whose provision was recorded before a later
// posting of an event of the period ("E").
std::string ProvisaoOrdem(const std::string& tabela, const std::string& condicao, const std::string& juncaoExtra,
                          const std::string& filtro) {
  // Both halves of the UNION share this list, which keeps their columns aligned. ONDE follows as
  // the seventh column, the one the final ORDER BY names by position.
  const std::string colunas =
      "SELECT FPC.CODIGOEMPRESA, EP.NOMEEMPRESA, FPC.CODIGOFUNCCONTR, FP.NOMEFUNC, PC.CODIGOPERCALCULO, PC.COMPET, ";
  // Events are left out of the common base so that an employee without any event can still be
  // reported as lacking a provision; only the "E" half joins CALCULOEVENTO. `juncaoExtra` must end
  // in a space.
  const std::string base = PeriodosAuditados(false, false) + juncaoExtra +
                           "JOIN CFGEMPRESAMOX CEF ON CEF.CODIGOEMPRESA = FPC.CODIGOEMPRESA ";
  const std::string onde = std::string(" WHERE ") + kPeriodoSelecionado + filtro + " AND CEF.CONTABILIZA = '1' AND " +
                           condicao;
  // Used both as the NOT EXISTS condition and as the JOIN condition, so the two halves agree on
  // what counts as the provision of an employee: same company, contract and competence.
  const std::string provisao = "P.CODIGOEMPRESA = FPC.CODIGOEMPRESA AND P.CODIGOFUNCCONTR = FPC.CODIGOFUNCCONTR "
                               "AND P.COMPET = PC.COMPET";
  // No event column is selected, so UNION reduces repeated rows: a provision of 09:00 with events
  // at 09:30 and 09:40 gives one "E" row. An employee cannot get both marks for one period, as "N"
  // needs the provision row absent and "E" needs it present. Every event counts here, without the
  // filter used for debits.
  return colunas + "'N' AS ONDE " + base + onde + " AND NOT EXISTS (SELECT 1 FROM " + tabela + " P WHERE " + provisao +
         ") UNION " + colunas + "'E' AS ONDE " + base + "JOIN " + tabela + " P ON " + provisao +
         " JOIN CALCULOEVENTO CE ON CE.CODIGOEMPRESA = FPC.CODIGOEMPRESA AND CE.CODIGOFUNCCONTR = FPC.CODIGOFUNCCONTR "
         "AND CE.CODIGOPERCALCULO = FPC.CODIGOPERCALCULO AND CE.DATAHORALCTO > P.DATAHORALCTO" +
         onde + " ORDER BY 1, 3, 7";
}

}  // namespace

void TnMoxAuditoriaProvisao13DiferencaHorario::Executar(const pl::TParams& AParams) {
  FTotalRegistro = 0;
  const std::string filtro = FiltroContabilizaSim("FPC.CODIGOEMPRESA", AParams);
  if (pl::Trim(Texto(AParams, "pEmpresasContabilizaSim")).empty()) return;
  // Only contracts with RECEBE13SAL '1' are examined, so an employee not marked for it is not
  // reported as lacking a provision.
  auto cur = pl::ExecutarSQL(ProvisaoOrdem("PROVISAO13", "FC.RECEBE13SAL = '1'", "", filtro), Valores(AParams));
  for (pl::TnClientDataSet& ds = *cur; !ds.Eof(); ds.Next()) {
    const int empresa = Int(ds, "CODIGOEMPRESA");
    const std::string texto = Str(ds, "ONDE") == "N"
                                  ? "Não existe cálculo de Provisão na competência"
                                  : "Horario de cálculo da Provisáo 13° é anterior ao cálculo da Folha de Pagamento "
                                    "do Período Selecionado";
    Achado(empresa,
           EmpresaNome(ds) + texto + " | " + "Funcionário: " + Str(ds, "CODIGOFUNCCONTR") + " " + Str(ds, "NOMEFUNC") +
               " ",
           Chave(empresa, Int(ds, "CODIGOFUNCCONTR")));
  }
  NenhumProblema();
}

void TnMoxAuditoriaProvisaoFeriasDiferencaHorario::Executar(const pl::TParams& AParams) {
  FTotalRegistro = 0;
  const std::string filtro = FiltroContabilizaSim("PC.CODIGOEMPRESA", AParams);
  if (pl::Trim(Texto(AParams, "pEmpresasContabilizaSim")).empty()) return;
  // The extra join supplies alias TC, which the condition needs. Contract types without a
  // CODIGODIRFERIAS are left out, so their missing provision is no finding.
  auto cur = pl::ExecutarSQL(
      ProvisaoOrdem("PROVISAOFERIAS", "TC.CODIGODIRFERIAS IS NOT NULL",
                    "JOIN TIPOCONTRATO TC ON TC.CODIGOTIPOCONTR = FC.CODIGOTIPOCONTR ", filtro),
      Valores(AParams));
  for (pl::TnClientDataSet& ds = *cur; !ds.Eof(); ds.Next()) {
    const int empresa = Int(ds, "CODIGOEMPRESA");
    // Kept as a flag because it decides two things: the message text and the ending after the
    // employee's name, " | " for a missing provision and a space for an outdated one.
    const bool semProvisao = Str(ds, "ONDE") == "N";
    const std::string texto = semProvisao ? "Não existe cálculo de Provisão na competência"
                                          : "Horario de cálculo da Provisáo é anterior ao cálculo da Folha de "
                                            "Pagamento do Período Selecionado";
    Achado(empresa,
           EmpresaNome(ds) + texto + " | " + "Funcionário: " + Str(ds, "CODIGOFUNCCONTR") + " " + Str(ds, "NOMEFUNC") +
               (semProvisao ? " | " : " "),
           Chave(empresa, Int(ds, "CODIGOFUNCCONTR")));
  }
  NenhumProblema();
}
