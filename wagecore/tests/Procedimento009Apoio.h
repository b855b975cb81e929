/*
 * Builds the in-memory cursors that procedure 009 reads and places them in the harness's
 * container, so that a test can describe its data as short lists of structs. The structs carry
 * defaults, and the builders turn them into rows addressed by column number, with field names
 * added where a cursor is also used by name. A test fills the container first and then either runs
 * the event through the harness or takes the procedure from Preparar for direct calls. Each
 * builder replaces its cursor whole, so a second call discards the rows of the first.
 */
#pragma once
// Inputs of the seniority-annuity tests: annuity tables, leaves, the
// annuity history and the company's annuity system, as in-memory cursors.
#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "wagecore/procedures/nmoxOProced009.h"
#include "wagecore/tests/support/HarnessProcedimento.h"

namespace anuidade_teste {

using teste::THarnessProcedimento;
using teste::TValores;

inline pl::Variant D(int a, int m, int d) { return pl::Variant::FromDate(pl::EncodeDate(a, m, d)); }
// Takes a date already encoded; D(0) yields the zero date that the rows here use for "no end".
inline pl::Variant D(pl::TDateTime d) { return pl::Variant::FromDate(d); }

// One item of an annuity table.
struct TItem {
  int Codigo = 1;
  int Anos = 0, Meses = 0;
  // These three are text, not numbers, and go into their columns as strings.
  std::string Cons = "1", Pagar = "1", Tempo = "1";
  int Tipo = 1;       // 1 percentage, 2 value
  int Anuidades = 5;  // periodicity of the item
  double Perc = 0, Minimo = 0, Maximo = 0;
  int Horista = 0;
  int Faixa = 0, CodigoFaixa = 0, OpcaoVlr = 0;
  double Fator = 1;
};

// The column numbers in the rows and in the name list below must agree, and 18 must cover them
// both. The start date is fixed at 1 January 2000, so items of one table differ in the key only by
// years and months.
inline std::unique_ptr<pl::TnClientDataSet> CursorTabela(const std::vector<TItem>& itens) {
  std::vector<TValores> linhas;
  for (const auto& i : itens)
    linhas.push_back({{0, i.Codigo},
                      {1, D(2000, 1, 1)},
                      {2, i.Anos},
                      {3, i.Meses},
                      {4, std::string("Tabela")},
                      {5, i.Cons},
                      {6, i.Pagar},
                      {7, i.Tempo},
                      {8, i.Tipo},
                      {9, i.Anuidades},
                      {10, i.Perc},
                      {11, i.Minimo},
                      {12, i.Maximo},
                      {13, i.Horista},
                      {14, i.Faixa},
                      {15, i.CodigoFaixa},
                      {16, i.OpcaoVlr},
                      {17, i.Fator}});
  auto ds = THarnessProcedimento::CursorPosicional(18, linhas, false,
                                                   {{0, "CODIGOANUIDADE"},
                                                    {1, "DATAINICIAL"},
                                                    {2, "QTDEANOS"},
                                                    {3, "QTDMES"},
                                                    {4, "DESCRANUIDADE"},
                                                    {5, "CONSANUIDADE"},
                                                    {6, "PAGARANUIDADE"},
                                                    {7, "TEMPOSERVICO"},
                                                    {8, "TIPOANUIDADE"},
                                                    {9, "ANUIDADES"},
                                                    {10, "PERCVALOR"},
                                                    {11, "VALORMINIMO"},
                                                    {12, "VALORMAXIMO"},
                                                    {13, "PGTOHORISTA"},
                                                    {14, "CONSIDERAFAIXASALARIAL"},
                                                    {15, "CODIGOFAIXASALARIO"},
                                                    {16, "OPVLRFAIXASALANUIDADE"},
                                                    {17, "FATORMULTIPLICADOR"}});
  // The index orders the rows by code, date, years and months, whatever order the test listed them
  // in: items of 5 and then 1 year are read as 1, 5. The fields must be among the names given
  // above.
  ds->SetIndexFieldNames("CODIGOANUIDADE;DATAINICIAL;QTDEANOS;QTDMES");
  return ds;
}

inline void Tabela(THarnessProcedimento& h, const std::vector<TItem>& itens) {
  h.c.curTabelaAnuidade = CursorTabela(itens);
  // A second cursor with the same rows, built separately because a cursor has a single current
  // row: moving one leaves the other where it was.
  h.c.ClonecurTabelaAnuidade = CursorTabela(itens);
  h.c.curTabelaAnuidade->First();
}

// One leave of the employee; `Fim` 0 when it has no end.
struct TAfast {
  // Both dates default to 0, so a leave given only a start is still open.
  pl::TDateTime Inicio = 0, Fim = 0;
  bool ContaServico = false;
  int DiasMedica = 0;
  std::string TipoSit = "01";
};

inline void Afastamentos(THarnessProcedimento& h, const std::vector<TAfast>& l) {
  std::vector<TValores> linhas;
  for (const auto& a : l)
    linhas.push_back(
        {{2, D(a.Inicio)}, {3, D(a.Fim)}, {4, a.DiasMedica}, {5, a.TipoSit}, {6, a.ContaServico}});
  // These columns have no names and are read by position alone. An empty list gives a cursor
  // without rows, that is, an employee with no leaves.
  h.c.FcurAfastTempoServ = THarnessProcedimento::CursorPosicional(7, linhas, true);
}

// The employee: admission, birth date and union; gets the 13th salary.
inline void Empregado(THarnessProcedimento& h, pl::TDateTime adm,
                      pl::TDateTime nasc = pl::EncodeDate(1980, 7, 15), int sindicato = 4) {
  h.Funcionario({{3, sindicato}, {4, D(adm)}, {7, D(nasc)}, {15, true}});
  // The admission date lives both in the employee's row and in the container; setting the two
  // together keeps them equal.
  h.c.FDataAdmFunc = adm;
}

// The company's payroll configuration: annuity system and table codes.
inline void Configuracao(THarnessProcedimento& h, int sistema, int tabela = 0, int tabelaTempoServico = 0) {
  // The row carries the harness's own company code, so a search by CODIGOEMPRESA can find it.
  // Columns not listed here are left unfilled.
  h.c.FcurCfgEmpresaMox = THarnessProcedimento::CursorPosicional(
      40, {{{0, THarnessProcedimento::kEmpresa}, {23, tabela}, {24, sistema}, {25, tabelaTempoServico}}},
      false, {{0, "CODIGOEMPRESA"}, {24, "SISTEMAANUIDADE"}});
}

// Rows of the employee's annuity history: start, end, table, periodicity,
// situation, guaranteed percentage, kind, service-time table. A null
// table or service-time table is pl::Variant().
struct THist {
  pl::TDateTime Inicio = pl::EncodeDate(2010, 1, 1);
  // Left out, these two are null, which is not the same as table code 0.
  pl::Variant Codigo, CodigoTempo;
  int Anuidade = 5, Situacao = 1, Tipo = 1;
  double PercGarantido = 0;
};
inline void Historico(THarnessProcedimento& h, const std::vector<THist>& l) {
  std::vector<TValores> linhas;
  for (const auto& x : l)
    linhas.push_back({{2, D(x.Inicio)},
                      {3, D(0)},
                      {4, x.Codigo},
                      {5, x.Anuidade},
                      {6, x.Situacao},
                      {7, x.PercGarantido},
                      {8, x.Tipo},
                      {9, x.CodigoTempo}});
  // The end date is zero in each row, so successive periods differ only by their start. No index
  // is set here, so list the rows in the order the test needs.
  h.c.FcurFuncHistAnuidade = THarnessProcedimento::CursorPosicional(10, linhas, true,
                                                                    {{2, "DATAINICIO"},
                                                                     {3, "DATAFIM"},
                                                                     {4, "CODIGOANUIDADE"},
                                                                     {5, "ANUIDADE"},
                                                                     {6, "SITUACAO"},
                                                                     {7, "PERCGARANTIDO"},
                                                                     {8, "TIPOANUIDADE"},
                                                                     {9, "CODIGOTEMPOSERVICO"}});
}

inline TmoxOProced009& Proced(THarnessProcedimento& h) {
  // The cast is to a reference, so a procedure 9 of another class throws std::bad_cast at once
  // instead of yielding a null pointer.
  return dynamic_cast<TmoxOProced009&>(h.Procedimento(9));
}

// The procedure bound to the harness's container and standing on an event
// of that structure, for direct calls.
inline TmoxOProced009& Preparar(THarnessProcedimento& h, const std::string& estrutura) {
  TmoxOProced009& p = Proced(h);
  // The procedure receives the address of the harness's container, so the harness must outlive the
  // calls made through the returned reference.
  p.SetContainer()(&h.c);
  // Only the structure is set; no event is registered, so a test that needs the event's data has
  // to add it with Evento.
  p.SetEstruturaEvento(estrutura);
  return p;
}

}  // namespace anuidade_teste
