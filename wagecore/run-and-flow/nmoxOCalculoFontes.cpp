// The run's changed sources (what it recorded anew or took away), the
// results of sources that no longer exist, the other periods made from what
// the run changed, and the naming of what was handed out from them.
#include <algorithm>
#include <map>
#include <set>

#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/RegistroLeituras.h"
#include "platform/db/SqlFiltros.h"
#include "platform/ui/Aviso.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/results/nmoxOResultadosDaFonte.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"

namespace {

// Drops the time of day before binding, so a parameter compares with date columns on the day
// alone.
pl::Variant Data(pl::TDateTime d) { return pl::Variant::FromDate(pl::DateOf(d)); }

// The first day of every month from `inicio` to `fim`.
std::vector<pl::TDateTime> MesesEntre(pl::TDateTime inicio, pl::TDateTime fim) {
  // With a start of 20/01/2026 and an end of 08/02/2026 the list is 01/01/2026 and 01/02/2026:
  // stepping from the first of the month keeps a short last month from being missed. A start of
  // zero or less gives an empty list.
  std::vector<pl::TDateTime> r;
  if (inicio <= 0) return r;
  pl::TDateTime m = pl::EncodeDate(pl::YearOf(inicio), pl::MonthOf(inicio), 1);
  // An end that is zero or earlier than the start counts as the start, so the start's own month is
  // still listed.
  const pl::TDateTime ultimo = fim > inicio ? fim : inicio;
  // At most 240 months (20 years) are listed, which bounds the loop when a date is absurd.
  for (int i = 0; m <= ultimo && i < 240; ++i) {
    r.push_back(m);
    m = pl::IncMonth(m, 1);
  }
  return r;
}

// The notices' title of what a correction took away and left to calculate again.
constexpr const char* kTituloCorrecoes = "Resultados de outros cálculos: o que foi removido e o que calcular de novo";

// Both the individual and the collective kind take the path by receipt; in the same way Rescisao
// joins the first termination and its complements.
bool Ferias(int tipo) { return tipo == tncfFerias || tipo == tncfFeriasColet; }
bool Rescisao(int tipo) { return tipo == tncfRescisao || tipo == tncfRescisaoCompl; }

// A period of the company as the notices name it.
struct TPeriodo {
  int Codigo = 0, Tipo = 0;
  pl::TDateTime Compet = 0;
  // Oldest competence first, then the lower code. The notices tell the user to calculate "nesta
  // ordem", so sorting by this operator decides what that order is.
  bool operator<(const TPeriodo& o) const {
    return Compet != o.Compet ? Compet < o.Compet : Codigo < o.Codigo;
  }
};

// Columns are read by position: every query passed here must select code, kind and competence, in
// that order.
std::vector<TPeriodo> LerPeriodos(const std::string& sql, const pl::Variant& valores) {
  std::vector<TPeriodo> r;
  auto ds = pl::ExecutarSQL(sql, valores);
  for (ds->First(); !ds->Eof(); ds->Next())
    r.push_back(
        {ds->Fields(0)->AsInteger(), ds->Fields(1)->AsInteger(), pl::DateOf(ds->Fields(2)->AsDateTime())});
  return r;
}

// The periods of kind 1 to 7 (the month's payrolls) of the competences
// given that hold results of the contract.
std::vector<TPeriodo> PeriodosMensaisDoContrato(int empresa, int contrato,
                                                const std::vector<pl::TDateTime>& meses, int exceto) {
  // One query for each month, appended in the order of `meses`, so the result is chronological
  // only if `meses` is. A month given twice would list its periods twice. Callers with no period
  // to leave out pass 0 in `exceto`.
  std::vector<TPeriodo> r;
  for (pl::TDateTime m : meses) {
    auto lidos = LerPeriodos(
        "SELECT P.CODIGOPERCALCULO, P.CODIGOTIPOCALC, P.COMPET FROM PERIODOCALCULO P WHERE P.CODIGOEMPRESA = "
        ":E AND "
        "P.CODIGOTIPOCALC BETWEEN 1 AND 7 AND P.COMPET = :C AND P.CODIGOPERCALCULO <> :X AND EXISTS (SELECT "
        "1 FROM "
        "CALCULOEVENTO CE WHERE CE.CODIGOEMPRESA = P.CODIGOEMPRESA AND CE.CODIGOPERCALCULO = "
        "P.CODIGOPERCALCULO AND "
        "CE.CODIGOFUNCCONTR = :F) ORDER BY P.CODIGOPERCALCULO",
        pl::Variant({empresa, Data(m), exceto, contrato}));
    r.insert(r.end(), lidos.begin(), lidos.end());
  }
  return r;
}

// "período 14 (folha mensal de 03/2026)", "períodos 14 (folha mensal de
// 03/2026) e 15 (folha mensal de 04/2026)".
std::string ListaPeriodos(const std::vector<TPeriodo>& ps) {
  // Callers check for an empty list first; here it would give just the plural word with nothing
  // after it.
  std::string t = ps.size() == 1 ? "período " : "períodos ";
  for (std::size_t i = 0; i < ps.size(); ++i) {
    // The last item is joined with " e " and the ones before it with a comma: three periods read
    // "14 (...), 15 (...) e 16 (...)".
    if (i > 0) t += i + 1 == ps.size() ? " e " : ", ";
    // DescreverPeriodo's text must begin with "período ", because that many characters are cut off
    // to avoid repeating the word already written at the head of the list.
    t += DescreverPeriodo(ps[i].Codigo, ps[i].Tipo, ps[i].Compet).substr(std::string("período ").size());
  }
  return t;
}

// "calcule-o de novo" / "calcule-os de novo, nesta ordem", for the contract.
std::string CalculeDeNovo(const std::vector<TPeriodo>& ps, int contrato) {
  // The plural form promises an order, so the list must already be in the order in which the
  // periods have to be calculated.
  return ps.size() == 1 ? "calcule-o de novo com o contrato " + std::to_string(contrato) + "."
                        : "calcule-os de novo com o contrato " + std::to_string(contrato) + ", nesta ordem.";
}

}  // namespace

// Starts from the sources RemoverFontesRetiradas took away and adds those of the contracts seen by
// the run: one for each receipt in a vacation run, otherwise one for each contract. Kind,
// competence and dates come from FJanelaFontes, so FotografarFontes must have run first.
std::vector<TnFonteAlterada> TmoxOCalculo::FontesAlteradasDaExecucao() const {
  const TCalculoContainer& c = *FContainer;
  std::vector<TnFonteAlterada> r = FFontesRemovidas;
  // A provision's or a resilição's run is not a source of handed-out files.
  if (c.FCalculandoProvisao || c.FCalculandoResilicao) return r;
  const int tipo = FJanelaFontes.Tipo;
  const pl::TDateTime compet = FJanelaFontes.Compet;
  for (const auto& [empresa, contrato] : FContratosVistos) {
    if (ContratoNaoGravado(empresa, contrato)) continue;
    TnFonteAlterada base;
    base.Empresa = empresa;
    base.Contrato = contrato;
    base.Periodo = c.FCodigoPerCalc;
    base.TipoCalc = tipo;
    base.Competencia = compet;
    if (Ferias(tipo)) {
      // The receipts the run calculated: their vacation starts in its dates.
      auto ds = pl::ExecutarSQL(
          "SELECT DATAINICIAL, DATAINICIALFERIAS, SEQRECIBOFERIAS, DATAFINALFERIAS FROM RECIBOFERIAS WHERE "
          "CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :F AND DATAINICIALFERIAS BETWEEN :I AND :T AND "
          "TIPORECIBO <> 3 "
          "ORDER BY DATAINICIALFERIAS, SEQRECIBOFERIAS",
          pl::Variant({empresa, contrato, Data(FJanelaFontes.Inicio), Data(FJanelaFontes.Fim)}));
      // A contract without a receipt in the window adds no source, and one with two receipts adds
      // two, told apart by their dates and sequence.
      for (ds->First(); !ds->Eof(); ds->Next()) {
        TnFonteAlterada f = base;
        f.Tipo = TnTipoFonte::ReciboFerias;
        f.DataInicialPerAquis = pl::DateOf(ds->Fields(0)->AsDateTime());
        f.DataInicialFerias = pl::DateOf(ds->Fields(1)->AsDateTime());
        f.SeqRecibo = ds->Fields(2)->AsInteger();
        // A vacation that crosses a month end touches each month it covers; while the receipt has
        // no end date, only the month of its start counts.
        f.Competencias = MesesEntre(f.DataInicialFerias,
                                    ds->Fields(3)->IsNull() ? f.DataInicialFerias : ds->Fields(3)->AsDateTime());
        r.push_back(f);
      }
      continue;
    }
    if (Rescisao(tipo)) {
      base.Tipo = TnTipoFonte::Rescisao;
      base.Complementar = FJanelaFontes.Complementar;
    }
    base.Competencias = {compet};
    // The months a complement left under other periods also change, since the run takes those rows
    // away. They are merged without repeats and sorted: a run of 01/04 with 01/03 and 01/04 left
    // behind gives 01/03 and 01/04.
    if (const auto it = FJanelaFontes.Deixadas.find({empresa, contrato});
        it != FJanelaFontes.Deixadas.end()) {
      for (pl::TDateTime m : it->second)
        if (std::find(base.Competencias.begin(), base.Competencias.end(), m) == base.Competencias.end())
          base.Competencias.push_back(m);
      std::sort(base.Competencias.begin(), base.Competencias.end());
    }
    r.push_back(base);
  }
  // Skipped when no payments were read before the run; the sources then stay without the
  // PagamentosLidos mark.
  if (FPagamentosAntesLidos)
    for (TnFonteAlterada& f : r) {
      // A removed source already carries the payment days read just before its rows were deleted.
      if (f.Removida) continue;
      TnChaveRecibo k;
      k.Empresa = f.Empresa;
      k.Contrato = f.Contrato;
      // The key must be built as LerPagamentosAntes builds it: sequence 0 and no dates for
      // payrolls and terminations, the two dates and a sequence of at least 1 for receipts. Any
      // difference would make the lookup miss in silence.
      k.Seq = 0;
      if (f.Tipo == TnTipoFonte::ReciboFerias) {
        k.DataInicial = f.DataInicialPerAquis;
        k.DataInicialFerias = f.DataInicialFerias;
        k.Seq = f.SeqRecibo > 0 ? f.SeqRecibo : 1;
      }
      // Set even when nothing is found below, so an empty PagamentosAntes with this mark means
      // there was no payment before, not that nobody looked.
      f.PagamentosLidos = true;
      if (const auto it = FPagamentosAntes.find(k); it != FPagamentosAntes.end())
        f.PagamentosAntes.assign(it->second.begin(), it->second.end());
    }
  return r;
}

std::vector<pl::TDateTime> TmoxOCalculo::DiasDePagamento(const std::string& onde,
                                                         const pl::Variant& valores) {
  // `onde` is joined to the statement as SQL text after an AND. Callers pass a fixed condition
  // with named parameters and give the values in `valores`, in the same order. Each day comes
  // once, earliest first.
  std::vector<pl::TDateTime> r;
  auto ds = pl::ExecutarSQL(
      "SELECT DISTINCT DATAPGTO FROM IRRFFOLHA WHERE DATAPGTO IS NOT NULL AND " + onde + " ORDER BY 1",
      valores);
  for (ds->First(); !ds->Eof(); ds->Next()) r.push_back(pl::DateOf(ds->Fields(0)->AsDateTime()));
  return r;
}

// Reads the payment days of the whole window by company, not by contract, and has to run before
// the calculation rewrites IRRFFOLHA. Each of the three queries returns the same five columns, so
// a single loop can build the keys for all of them.
void TmoxOCalculo::LerPagamentosAntes() {
  const TJanelaFontes& j = FJanelaFontes;
  FPagamentosAntes.clear();
  for (int empresa : j.Empresas) {
    std::string sql;
    pl::Variant valores;
    if (Ferias(j.Tipo)) {
      sql =
          "SELECT CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, SEQRECIBOFERIAS, DATAPGTO FROM IRRFFOLHA "
          "WHERE CODIGOEMPRESA = :E AND DATAINICIALFERIAS BETWEEN :I AND :T AND DATAPGTO IS NOT NULL";
      valores = pl::Variant({empresa, Data(j.Inicio), Data(j.Fim)});
    } else if (Rescisao(j.Tipo)) {
      // The two null dates and the 0 stand in for the receipt columns: they become zero dates and
      // sequence 0, the key a termination is later looked up with.
      sql =
          "SELECT CODIGOFUNCCONTR, CAST(NULL AS DATE), CAST(NULL AS DATE), 0, DATAPGTO FROM IRRFFOLHA WHERE "
          "CODIGOEMPRESA = :E AND "
          "ORIGEMIRRF IN (8, 9) AND COALESCE(COMPLEMENTAR, 0) = :K AND DATAPGTO IS NOT NULL";
      valores = pl::Variant({empresa, j.Complementar});
    } else {
      sql =
          "SELECT CODIGOFUNCCONTR, CAST(NULL AS DATE), CAST(NULL AS DATE), 0, DATAPGTO FROM IRRFFOLHA WHERE "
          "CODIGOEMPRESA = :E AND "
          "CODIGOPERCALCULO = :P AND DATAPGTO IS NOT NULL";
      valores = pl::Variant({empresa, FContainer->FCodigoPerCalc});
    }
    auto ds = pl::ExecutarSQL(sql, valores);
    for (ds->First(); !ds->Eof(); ds->Next()) {
      TnChaveRecibo k;
      k.Empresa = empresa;
      k.Contrato = ds->Fields(0)->AsInteger();
      k.DataInicial = ds->Fields(1)->IsNull() ? 0 : pl::DateOf(ds->Fields(1)->AsDateTime());
      k.DataInicialFerias = ds->Fields(2)->IsNull() ? 0 : pl::DateOf(ds->Fields(2)->AsDateTime());
      // A receipt row without a sequence counts as sequence 1, the same reading as the COALESCE
      // used when a receipt is removed.
      k.Seq = ds->Fields(3)->IsNull() ? 1 : ds->Fields(3)->AsInteger();
      // Several rows of one source can share a payment day; the set keeps each day once and in
      // order.
      FPagamentosAntes[k].insert(pl::DateOf(ds->Fields(4)->AsDateTime()));
    }
  }
  // Marks the reading as done even if it found no rows, which is how an empty answer differs from
  // a run that never read.
  FPagamentosAntesLidos = true;
}

// ---- Sources that no longer exist ---------------------------------------------------

void TmoxOCalculo::RemoverFontesRetiradas(bool ensaio) {
  // On a trial (`ensaio`) the rows are still deleted, but nothing goes into FFontesRemovidas,
  // FPeriodosNomeados or FAvisosFontes. In each block the payments and dependent periods are
  // gathered before the deletion, because afterwards the rows that show them may be gone.
  TCalculoContainer& c = *FContainer;
  // Simulations, provisions, resilições, receipts calculated inside a termination and runs
  // filtered to certain taxes delete nothing, and neither does a run without a database
  // connection.
  if (c.FSimulado != tsNenhum || c.FCalculandoProvisao || c.FCalculandoResilicao ||
      c.FCalculandoReciboFeriasResc || c.FOpcoesFiltroImpostos != 0 || pl::nDMConexao() == nullptr)
    return;
  // Every company of the run, whatever its contracts.
  std::set<int> empresas;
  // The always true condition gives the WHERE something to stand on, so the interval filter can be
  // appended or be empty.
  auto lista = pl::ExecutarSQL("SELECT CODIGOEMPRESA FROM EMPRESA WHERE 1 = 1" +
                               pl::FilterInterval("CODIGOEMPRESA", c.FEmpresas) + " ORDER BY 1");
  for (lista->First(); !lista->Eof(); lista->Next()) empresas.insert(lista->Fields(0)->AsInteger());
  const bool mensal = c.FCodigoTipoCalc >= tncfNormal && c.FCodigoTipoCalc <= 7;
  for (int empresa : empresas) {
    for (const TnChaveRecibo& k : RecibosRetirados(empresa)) {
      // The monthly payrolls that showed its share (this one rewrites its own).
      std::vector<TPeriodo> dependentes;
      // A monthly run leaves its own period out, since it is recalculating it now; other runs pass
      // 0.
      for (int p : PeriodosComParteDoRecibo(k, mensal ? c.FCodigoPerCalc : 0)) {
        auto lidos = LerPeriodos(
            "SELECT CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET FROM PERIODOCALCULO WHERE CODIGOEMPRESA = :E "
            "AND "
            "CODIGOPERCALCULO = :P",
            pl::Variant({empresa, p}));
        dependentes.insert(dependentes.end(), lidos.begin(), lidos.end());
      }
      // The periods were gathered one by one, and the notice asks for them to be recalculated in
      // the order listed, so they are put in order of competence first.
      std::sort(dependentes.begin(), dependentes.end());
      // The missing sequence is read as 1 here too, to match k.Seq. This must come before
      // RemoverLinhasRecibo.
      const std::vector<pl::TDateTime> pagos = DiasDePagamento(
          "CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :F AND DATAINICIAL = :I AND DATAINICIALFERIAS = :D AND "
          "COALESCE(SEQRECIBOFERIAS, 1) = :S",
          pl::Variant({empresa, k.Contrato, Data(k.DataInicial), Data(k.DataInicialFerias), k.Seq}));
      RemoverLinhasRecibo(k);
      if (ensaio) continue;
      for (const TPeriodo& p : dependentes) FPeriodosNomeados.insert({empresa, k.Contrato, p.Codigo});
      TnFonteAlterada f;
      f.Tipo = TnTipoFonte::ReciboFerias;
      f.Empresa = empresa;
      f.Contrato = k.Contrato;
      f.DataInicialPerAquis = k.DataInicial;
      f.DataInicialFerias = k.DataInicialFerias;
      f.SeqRecibo = k.Seq;
      f.TipoCalc = tncfFerias;
      // The removed receipt belongs to the month its vacation started: 20/01/2026 gives
      // 01/01/2026.
      f.Competencia = pl::EncodeDate(pl::YearOf(k.DataInicialFerias), pl::MonthOf(k.DataInicialFerias), 1);
      f.Removida = true;
      f.PagamentosAntes = pagos;
      f.PagamentosLidos = true;
      f.Competencias = {f.Competencia};
      // The months of the payrolls that showed the receipt's share are affected as well; each
      // competence is added once, even when two periods share it.
      for (const TPeriodo& p : dependentes)
        if (std::find(f.Competencias.begin(), f.Competencias.end(), p.Compet) == f.Competencias.end())
          f.Competencias.push_back(p.Compet);
      std::sort(f.Competencias.begin(), f.Competencias.end());
      FFontesRemovidas.push_back(f);
      std::string texto = "O " + DescreverFonte(f) +
                          " não existe mais (as datas do recibo mudaram ou ele foi excluído): os resultados "
                          "gravados dele foram removidos.";
      if (!dependentes.empty())
        texto += std::string(dependentes.size() == 1 ? " O " : " Os ") + ListaPeriodos(dependentes) +
                 (dependentes.size() == 1 ? " mostra" : " mostram") +
                 " a parte dele: " + CalculeDeNovo(dependentes, k.Contrato);
      FAvisosFontes.push_back({texto, empresa, k.Contrato});
    }
    // A contract's rows of a period taken away, the period kept as a removed
    // source (its payments before); false on a trial, which keeps nothing.
    auto removerDoPeriodo = [&](int contrato, int periodo, int tipoCalc, pl::TDateTime competencia) {
      const std::vector<pl::TDateTime> pagos =
          DiasDePagamento("CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :F AND CODIGOPERCALCULO = :P",
                          pl::Variant({empresa, contrato, periodo}));
      RemoverLinhasDoPeriodo(empresa, contrato, periodo);
      if (ensaio) return false;
      TnFonteAlterada f;
      f.Empresa = empresa;
      f.Contrato = contrato;
      f.Periodo = periodo;
      f.TipoCalc = tipoCalc;
      f.Competencia = competencia;
      f.Removida = true;
      f.PagamentosAntes = pagos;
      f.PagamentosLidos = true;
      f.Competencias = {competencia};
      FFontesRemovidas.push_back(f);
      return true;
    };
    // These periods can differ from the run's own, so the type and competence come from each
    // result and not from the container.
    for (const TnResultadoDoDesligado& d : DecimosTerceirosSubstituidos(empresa)) {
      // This run recalculates its own period: the contract is left out and
      // its removal plan takes the rows.
      if (!removerDoPeriodo(d.Contrato, d.Periodo, d.TipoCalc, d.Competencia)) continue;
      FAvisosFontes.push_back(
          {"Contrato " + std::to_string(d.Contrato) + " da empresa " + std::to_string(empresa) + ": o " +
               DescreverPeriodo(d.Periodo, d.TipoCalc, d.Competencia) + " foi calculado antes do desligamento em " +
               pl::FormatDateTime("dd/mm/yyyy", d.Demissao) +
               ", e o 13º salário desse mês é pago pela rescisão: os resultados desse período gravados do contrato "
               "foram removidos.",
           empresa, d.Contrato});
    }
    // The run's own monthly period: the contracts it leaves out, dismissed
    // before it since they were calculated in it, lose what they had there.
    if (mensal && c.FCodigoPerCalc > 0 && !EhCalculoRascunhoDissidio() && !EhCalculoFolhaComplDissidio())
      for (const TnResultadoDoDesligado& d : DesligadosAntesDoPeriodo(empresa, c.FCodigoPerCalc, c.FFuncs)) {
        if (!removerDoPeriodo(d.Contrato, d.Periodo, d.TipoCalc, d.Competencia)) continue;
        FAvisosFontes.push_back(
            {"Contrato " + std::to_string(d.Contrato) + " da empresa " + std::to_string(empresa) +
                 ": desligado em " + pl::FormatDateTime("dd/mm/yyyy", d.Demissao) + ", antes do " +
                 DescreverPeriodo(d.Periodo, d.TipoCalc, d.Competencia) +
                 ", que o deixa de fora: os resultados desse período gravados do contrato foram removidos.",
             empresa, d.Contrato});
      }
    for (const auto& [contrato, complementar] : RescisoesRetiradas(empresa)) {
      // The competences its employer bases were written for: the month's
      // payroll of each holds what the termination integrated.
      const std::vector<pl::TDateTime> meses = MesesDaRescisao(empresa, contrato, complementar);
      // Uses the same months that the removal below receives, so the payrolls named in the notice
      // match the months cleaned.
      const std::vector<TPeriodo> dependentes =
          PeriodosMensaisDoContrato(empresa, contrato, meses, mensal ? c.FCodigoPerCalc : 0);
      const std::vector<pl::TDateTime> pagos = DiasDePagamento(
          "CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :F AND ORIGEMIRRF IN (8, 9) AND COALESCE(COMPLEMENTAR, "
          "0) = :K",
          pl::Variant({empresa, contrato, complementar}));
      RemoverResultadosRescisao(empresa, contrato, complementar, meses);
      if (ensaio) continue;
      for (const TPeriodo& p : dependentes) FPeriodosNomeados.insert({empresa, contrato, p.Codigo});
      TnFonteAlterada f;
      f.Tipo = TnTipoFonte::Rescisao;
      f.Empresa = empresa;
      f.Contrato = contrato;
      f.Complementar = complementar;
      f.TipoCalc = complementar == 0 ? tncfRescisao : tncfRescisaoCompl;
      // With no months found the competence stays 0 and the source has an empty list of
      // competences.
      f.Competencia = meses.empty() ? 0 : meses.front();
      f.Removida = true;
      f.PagamentosAntes = pagos;
      f.PagamentosLidos = true;
      f.Competencias = meses;
      FFontesRemovidas.push_back(f);
      std::string texto =
          "A " + DescreverFonte(f) +
          " não existe mais (o registro da rescisão foi excluído): os resultados gravados dela foram "
          "removidos.";
      if (!dependentes.empty())
        texto += std::string(dependentes.size() == 1 ? " O " : " Os ") + ListaPeriodos(dependentes) +
                 (dependentes.size() == 1 ? " foi calculado" : " foram calculados") +
                 " com ela: " + CalculeDeNovo(dependentes, contrato);
      FAvisosFontes.push_back({texto, empresa, contrato});
    }
  }
}

// ---- The run's window ------------------------------------------------------------

void TmoxOCalculo::FotografarFontes() {
  // Has to run before the calculation writes anything, as it keeps the "before" side of the later
  // comparison. All state of an earlier run is cleared first, so that an early return leaves no
  // old payments or lines behind.
  const TCalculoContainer& c = *FContainer;
  FPagamentosAntes.clear();
  FPagamentosAntesLidos = false;
  FLinhasAntes.clear();
  FJanelaFontes = {};
  FJanelaFontes.Inicio = pl::DateOf(c.FDataInicial);
  // An end before the start would make the BETWEEN of the vacation queries find nothing; the later
  // of the two dates is used instead.
  FJanelaFontes.Fim = pl::DateOf(std::max(c.FDataInicial, c.FDataFinal));
  FJanelaFontes.Compet = pl::DateOf(c.FCompet);
  FJanelaFontes.Tipo = c.FCodigoTipoCalc;
  FJanelaFontes.Complementar = c.FRescisaoComplementar;
  if (c.FSimulado != tsNenhum || c.FCalculandoProvisao || c.FCalculandoResilicao ||
      c.FCalculandoReciboFeriasResc || c.FOpcoesFiltroImpostos != 0)
    return;
  // Walks the run's employee cursor and leaves it at the end, so code that uses it afterwards must
  // position it again. Company and contract are read from the second and third columns.
  if (pl::TnClientDataSet* func = c.FcurFuncionario.get(); func != nullptr && func->Active())
    for (func->First(); !func->Eof(); func->Next()) {
      const int empresa = func->Fields(1)->AsInteger();
      FJanelaFontes.Empresas.insert(empresa);
      // A complement calculated before under another complement period (its
      // payment moved here since): the months of what it left there, which
      // its run takes away.
      if (c.FCodigoTipoCalc == tncfRescisaoCompl && c.FRescisaoComplementar > 0 && c.FCodigoPerCalc > 0) {
        const int contrato = func->Fields(2)->AsInteger();
        std::vector<pl::TDateTime> meses = CompetenciasDoComplementoEmOutrosPeriodos(
            empresa, contrato, c.FRescisaoComplementar, c.FCodigoPerCalc, c.FCompet);
        if (!meses.empty()) FJanelaFontes.Deixadas[{empresa, contrato}] = std::move(meses);
      }
    }
  // Needs FJanelaFontes.Empresas complete, hence after the loop.
  LerPagamentosAntes();
  // The lines are kept just for companies with debts already assessed. The others get no entry in
  // FLinhasAntes, and MarcarFontesIguaisAntes passes over them.
  for (int empresa : FJanelaFontes.Empresas)
    if (EmpresaTemDebitosApurados(empresa)) FLinhasAntes[empresa] = LerLinhasDasFontes(JanelaLinhas(empresa));
}

// Used both for the photograph and for the reading after the run, so the two sets of lines cover
// the same window and can be compared.
TnJanelaLinhas TmoxOCalculo::JanelaLinhas(int empresa) const {
  TnJanelaLinhas j;
  j.Empresa = empresa;
  j.Periodo = FContainer->FCodigoPerCalc;
  j.Tipo = FJanelaFontes.Tipo;
  j.Complementar = FJanelaFontes.Complementar;
  j.Inicio = FJanelaFontes.Inicio;
  j.Fim = FJanelaFontes.Fim;
  return j;
}

void TmoxOCalculo::MarcarFontesIguaisAntes(std::vector<TnFonteAlterada>& fontes) const {
  for (const auto& [empresa, antes] : FLinhasAntes) {
    std::vector<TnFonteAlterada> daEmpresa;
    for (const TnFonteAlterada& f : fontes)
      if (f.Empresa == empresa) daEmpresa.push_back(f);
    if (daEmpresa.empty()) continue;
    // Reads the lines again with the results now recorded and lets MarcarFontesIguais compare them
    // with the photograph. It must keep the size and order of `daEmpresa`, because the copy back
    // relies on position.
    MarcarFontesIguais(antes, LerLinhasDasFontes(JanelaLinhas(empresa)), daEmpresa);
    // Puts the marked copies back in the order they were taken: with sources of companies 1, 2 and
    // 1, the two copies for company 1 return to the first and third places.
    std::size_t i = 0;
    for (TnFonteAlterada& f : fontes)
      if (f.Empresa == empresa) f = daEmpresa[i++];
  }
}

// Returns a sentence with a leading space, ready to follow another one, or an empty text when no
// monthly payroll of that competence holds results of the contract. It also records the periods it
// names in FPeriodosNomeados.
std::string TmoxOCalculo::PeriodosMensaisComRescisao(int empresa, int contrato, pl::TDateTime compet) {
  const std::vector<TPeriodo> ps = PeriodosMensaisDoContrato(empresa, contrato, {pl::DateOf(compet)}, 0);
  if (ps.empty()) return {};
  for (const TPeriodo& p : ps) FPeriodosNomeados.insert({empresa, contrato, p.Codigo});
  return std::string(ps.size() == 1 ? " O " : " Os ") + ListaPeriodos(ps) +
         (ps.size() == 1 ? " foi calculado" : " foram calculados") +
         " com ela: " + CalculeDeNovo(ps, contrato);
}

// Runs once the results are recorded, since it reads them back for comparison. The removals go
// first, then the stale results, then the handed-out files.
void TmoxOCalculo::NomearArtefatosDaExecucao() {
  TCalculoContainer& c = *FContainer;
  if (c.FSimulado != tsNenhum || c.FGerenteAviso == nullptr) return;
  // The title is added just when a removal notice follows, to avoid a heading with nothing under
  // it.
  if (!FAvisosFontes.empty()) c.FGerenteAviso->AddTituloMensagem(kTituloCorrecoes, pl::ntMsgAviso);
  for (const TAvisoFonte& a : FAvisosFontes) c.FGerenteAviso->AddAviso(a.Texto, a.Empresa, a.Contrato);
  // Every stale result of the run's companies, whatever made it so, in the
  // order to calculate them again (its reads are none of the calculation's).
  const pl::TPausaLeituras pausa;
  // `pausa` lasts until the function returns, so the reads made below for the sources and their
  // lines fall under it too.
  AvisarResultadosDesatualizados(EmpresasDaExecucao(), *c.FGerenteAviso, FEstadoResultados.get());
  // A source whose rows came out as they were names no debit made of them.
  std::vector<TnFonteAlterada> fontes = FontesAlteradasDaExecucao();
  // Must come between building the list and naming the files: the naming relies on these marks to
  // leave out debits whose source lines did not change.
  MarcarFontesIguaisAntes(fontes);
  NomearArtefatosDesatualizados(fontes, *c.FGerenteAviso);
}
