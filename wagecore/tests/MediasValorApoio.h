/*
 * Builds a complete payroll scenario around one averaged event so that a test states just what
 * differs from the defaults. The constructor registers events 100 and 200, the union settings, the
 * monthly load, the admission and an empty history, then replaces the decision hooks of the
 * procedure. Tests next add the base row, history, quotations or receipts, and Rodar executes
 * event 100. Results are read from the returned event, from the procedure's closed averages or
 * from the averages stored in the harness container. Setters that build a cursor replace the
 * previous one, so the last call before the run counts.
 */
#pragma once
// An employee with value averages: the averaged event 100 of a value-average
// procedure, its base event 200, the earlier calculations of the base event
// and the quotations, run through the procedure harness.
#include <string>
#include <vector>

#include "wagecore/averages/nmoxOProcedBaseMediaValor.h"
#include "wagecore/tests/support/HarnessProcedimento.h"

namespace teste_medias_valor {

using teste::THarnessProcedimento;

// Competences are compared as dates, so every month is written as its first day.
inline pl::TDateTime M(int ano, int mes) { return pl::EncodeDate(ano, mes, 1); }
inline pl::Variant D(pl::TDateTime d) { return pl::Variant::FromDate(d); }

// One row of the calculated-events cursor; a period of 0 is null.
struct TLinhaCalc {
  pl::TDateTime Compet = 0;
  double Valor = 0;
  // A value of 0 or less is written as a null period, not as the number 0.
  int Per = 1;
  int TipoCalc = tncfNormal;
  int SindDiss = 0;
  double Base = 0;
  // Start of the payroll sheet, also used as payment date; 0 takes the first day given in Compet.
  pl::TDateTime InicioFolha = 0;
  std::string Estrut = "01.01.01.01";
  // The base event by default. Tests set 100 to give the averaged event its own history, or
  // another code for rows that must be ignored.
  int Evento = 200;
  double Refer = 0;
  int PerCompl = 0;  // period a complementary calculation complements
};

class TCenarioValor {
 public:
  TCenarioValor(int proced, const std::string& estrutura, int tipoCalc = tncfNormal,
                pl::TDateTime compet = M(2024, 3), teste::TValores sindicato = {{15, 12}, {16, 12}, {17, 12}},
                double valorCalculo = 0)
      : h(tipoCalc, compet), proced_(proced) {
    // The calculation value belongs to the averaged event alone; 0 leaves it without a percentage.
    h.Evento(100, estrutura, proced).ValorCalculo = valorCalculo;
    h.Evento(200, "01.01.01.01", 1);
    h.Sindicato(sindicato);
    h.CargaMensal(13200);
    Admissao(pl::EncodeDate(2010, 1, 4));
    // Leaves an empty cursor in place, so a test without history still runs.
    Linhas({});
    // Procedures on other bases set their own rules.
    auto* p = dynamic_cast<TmoxOProcedBaseMediaValor*>(&h.Procedimento(proced_));
    // Another class of procedure has none of these hooks, so the scenario stays usable with the
    // harness defaults.
    if (!p) return;
    // Fixed answers keep each test on the average itself. A test that needs another answer assigns
    // the hook again after construction.
    p->FHeBaseProced90 = [](int) { return false; };
    p->FDescontarValoresJaPagos13 = [](int) { return true; };
    p->FReciboFeriasInd = [](const TDadosFerias&) { return false; };
    // Receipts marked by the test: 1 overdue, 2 proportional indemnified.
    p->FReciboFeriasVencido = [](const TDadosFerias& r) { return r.SitPeriodo == 1; };
    p->FReciboFeriasProporcionalInd = [](const TDadosFerias& r) { return r.SitPeriodo == 2; };
  }

  // The reference cast throws std::bad_cast when the procedure is of another class, while the
  // constructor tolerates that case.
  TmoxOProcedBaseMediaValor& Proc() { return dynamic_cast<TmoxOProcedBaseMediaValor&>(h.Procedimento(proced_)); }

  // The base row (100, 200) of kind 71.
  void ComBase() { h.Base(100, 200, 71); }

  void Admissao(pl::TDateTime d) {
    // The whole employee row is rebuilt, so a later call overrides the 2010 admission. Union code
    // 5 here is the key that the union cursors of the tests must carry.
    h.c.FcurFuncionario = THarnessProcedimento::CursorPosicional(
        50, {{{0, 1}, {1, 1}, {2, 7}, {3, 5}, {4, D(d)}, {15, true}}}, false,
        {{0, "ORDEMCALCULO"}, {1, "CODIGOEMPRESA"}, {2, "CODIGOFUNCCONTR"}, {3, "CODIGOSIND"}, {4, "DATAADM"}});
  }

  void Linhas(const std::vector<TLinhaCalc>& linhas) {
    std::vector<std::vector<pl::Variant>> l;
    for (const auto& x : linhas)
      l.push_back({x.Estrut, x.Evento, D(x.Compet), x.Per > 0 ? pl::Variant(x.Per) : pl::Variant(), x.Base, x.Refer,
                   x.Valor, x.TipoCalc, D(x.InicioFolha > 0 ? x.InicioFolha : x.Compet),
                   D(x.InicioFolha > 0 ? x.InicioFolha : x.Compet), D(pl::DateOf(pl::EndOfTheMonth(x.Compet))), x.PerCompl,
                   0, 0, 1, 1, 0, x.SindDiss, 0});
    // Replaces the history instead of adding to it: all rows of a scenario go in one call. The key
    // order is structure, event, competence, period.
    h.c.FcurCalculoEvento = teste_container::Cursor(
        {{"CodigoEstrut", pl::ftString}, {"CodigoEvento"}, {"Compet", pl::ftDate}, {"CodigoPerCalculo"},
         {"BaseEvento", pl::ftFloat}, {"ReferEvento", pl::ftFloat}, {"ValorEvento", pl::ftFloat}, {"CodigoTipoCalc"},
         {"DataPgto", pl::ftDate}, {"DataInicialFolha", pl::ftDate}, {"DataFinalFolha", pl::ftDate},
         {"CodigoPerCalcCompl"}, {"CodigoEmpresaImp"}, {"CodigoPerCalcImp"}, {"SeqCalculo"}, {"TipoEvento"},
         {"TipoDctoCompl"}, {"CodigoSindDissidioEmp"}, {"IncidEsocialCP"}},
        l, "CodigoEstrut;CodigoEvento;Compet;CodigoPerCalculo");
  }

  // Quotations: currency, date, value.
  void Cotacoes(const std::vector<std::tuple<int, pl::TDateTime, double>>& linhas) {
    std::vector<std::vector<pl::Variant>> l;
    for (const auto& [moeda, data, valor] : linhas) l.push_back({moeda, D(data), valor, std::string("Índice")});
    h.c.FcurCotacao = teste_container::Cursor(
        {{"CODIGOMOEDA"}, {"DATACOTACAO", pl::ftDate}, {"VALORCOTACAO", pl::ftFloat}, {"DESCRICAO", pl::ftString}}, l,
        "CODIGOMOEDA;DATACOTACAO");
  }

  TDadosFerias& Recibo(int tipo, pl::TDateTime inicioAquis, int marca = 0, double dias = 30) {
    auto r = std::make_unique<TDadosFerias>();
    r->TipoRecibo = tipo;
    r->DataInicialPerAquis = inicioAquis;
    // Twelve months less one day: a start on 10/02/2021 ends on 09/02/2022.
    r->DataFinalPerAquis = pl::IncDay(pl::IncMonth(inicioAquis, 12), -1);
    // The mark has no meaning beyond the hooks set in the constructor, which read it back: 1
    // overdue, 2 proportional indemnified, 0 neither.
    r->SitPeriodo = marca;
    r->DiasFerias = dias;
    h.c.FDadosFeriasRecibo.push_back(std::move(r));
    // The reference points to the object held by the container, so it outlives this call and later
    // receipts do not move it.
    return *h.c.FDadosFeriasRecibo.back();
  }

  teste::TResultadoEvento Rodar() { return h.Executar(100); }

  // The last closed average.
  const TDadosMediaItem* Media() {
    // Null until an average is closed, so callers assert before reading. The pointer belongs to
    // the procedure and must not outlive the scenario.
    const auto& m = Proc().MediasCalculadas();
    return m.empty() ? nullptr : m.begin()->second.get();
  }

  // Stored average of the base row for a receipt's acquisition start.
  TMediaAcumulada* Cache(pl::TDateTime perAquis = 0, int meses = 12) {
    // The key includes the configured months: an average stored under 6 months is not found with
    // the default 12.
    TRecMediaCalculada k;
    k.Create(100, 200, meses, perAquis, 0);
    auto it = h.c.FMediaAcumulada.find(k);
    return it == h.c.FMediaAcumulada.end() ? nullptr : it->second.get();
  }

  THarnessProcedimento h;

 private:
  int proced_;
};

}  // namespace teste_medias_valor
