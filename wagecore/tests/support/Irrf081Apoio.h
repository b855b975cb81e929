/*
 * Sets up one income-tax procedure object directly on the harness's container, so a test can call
 * its methods without the harness's class registry or Executar. The constructor joins the two and
 * opens the base and value lines of the calculation memory. A test then loads the cursors it needs
 * from plain row lists, calls the procedure and reads back the lines written under those two. The
 * memory is reached through pl::MemCalc(), and each new object overwrites its IdBase and IdValor,
 * so a test reads the lines before building another object.
 */
#pragma once
// The income-tax procedure on one event of the harness's employee, with the
// container cursors its look-ups walk built in memory, and the memory lines
// it writes under the event's base and value lines.
#include <string>
#include <vector>

#include "platform/brand/MemoriaCalculo.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "wagecore/procedures/nmoxOProced081.h"
#include "wagecore/tests/support/HarnessProcedimento.h"

namespace teste {

inline pl::Variant Dt(int a, int m, int d) { return pl::Variant::FromDate(pl::EncodeDate(a, m, d)); }

// A row of the calculated events of the employee's other periods.
struct TCalcAnterior {
  std::string Estrut;
  int Evento = 0;
  pl::TDateTime Compet = 0;
  // The default 0 differs from the 100 the constructor gives the current calculation, so a row
  // counts as another period unless a test sets 100 here.
  int PerCalculo = 0;
  double Base = 0, Valor = 0;
  int TipoCalc = 1;
  pl::TDateTime DataPgto = 0;
  // Orders rows of the same event and payment date in curCalculoEventoSeq.
  int Seq = 0;
  pl::TDateTime DataInicialFolha = 0;
  pl::TDateTime DataFinalFolha = 0;
};

class TIrrf081 {
 public:
  TIrrf081(int tipoCalculo, pl::TDateTime compet, const std::string& estrut, pl::TDateTime dataPgto)
      : h(tipoCalculo, compet) {
    h.c.FDataPgto = dataPgto;
    h.c.FCodigoPerCalc = 100;
    p.SetContainer()(&h.c);
    p.SetEstruturaEvento(estrut);
    p.SetaEstruturaOutro();
    p.FDataPgtoOriginal = dataPgto;
    // The payment month is independent of the calculation's own month: with compet 01/03/2024 and
    // payment on 05/04/2024 this is 01/04/2024.
    p.FCompetPgtoOriginal = pl::StartOfTheMonth(dataPgto);
    h.Memoria(true);
    pl::TnDMMemoriaCalculo& m = *pl::MemCalc();
    // Both lines hang from the root and are added after the harness constructor has called
    // NovaMemoria, so they belong to the new memory.
    m.IdBase = m.AddMemCalc(0, "Base Cálculo", 0, 0, 0);
    m.IdValor = m.AddMemCalc(0, "Valor", 0, 0, 0);
  }

  // The lines under a line, "text = value" (op 2 shown with a minus).
  static std::vector<std::string> Linhas(int id) {
    pl::TnDMMemoriaCalculo& m = *pl::MemCalc();
    std::vector<std::string> r;
    // Only direct children are listed, and a zero value is still printed, unlike in the harness's
    // own memory text. A line of value 150 with operation 2 reads "text = -150".
    for (int f : m.Filhos(id)) {
      const pl::TnLinhaMemCalc* l = m.Linha(f);
      r.push_back(l->Texto + " = " + (l->Operacao == 2 ? "-" : "") + pl::FloatToStr(l->Valor));
    }
    return r;
  }
  std::vector<std::string> LinhasBase() const { return Linhas(pl::MemCalc()->IdBase); }
  std::vector<std::string> LinhasValor() const { return Linhas(pl::MemCalc()->IdValor); }

  static std::vector<teste_container::TColuna> ColunasCalculo() {
    // The order is a contract with Calculos, which fills its rows by position; a column added or
    // moved here must change there too.
    return {{"CodigoEstrut", pl::ftString},
            {"CodigoEvento"},
            {"Compet", pl::ftDate},
            {"CodigoPerCalculo"},
            {"BaseEvento", pl::ftFloat},
            {"ReferEvento", pl::ftFloat},
            {"ValorEvento", pl::ftFloat},
            {"CodigoTipoCalc"},
            {"DataPgto", pl::ftDate},
            {"DataInicialFolha", pl::ftDate},
            {"DataFinalFolha", pl::ftDate},
            {"CodigoPerCalcCompl"},
            {"CodigoEmpresaImp"},
            {"CodigoPerCalcImp"},
            {"SeqCalculo"}};
  }
  // Fills FcurCalculoEvento and its clone ordered by event, payment, sequence.
  void Calculos(const std::vector<TCalcAnterior>& linhas) {
    std::vector<std::vector<pl::Variant>> rows;
    for (const auto& l : linhas)
      rows.push_back({l.Estrut, l.Evento, pl::Variant::FromDate(l.Compet), l.PerCalculo, l.Base, 0.0, l.Valor,
                      l.TipoCalc, pl::Variant::FromDate(l.DataPgto),
                      pl::Variant::FromDate(l.DataInicialFolha), pl::Variant::FromDate(l.DataFinalFolha), 0,
                      0, 0, l.Seq});
    h.c.FcurCalculoEvento =
        teste_container::Cursor(ColunasCalculo(), rows, "CodigoEstrut;CodigoEvento;Compet;CodigoPerCalculo");
    // A second data set with the same rows, so it has its own order and its own current row.
    h.c.curCalculoEventoSeq =
        teste_container::Cursor(ColunasCalculo(), rows, "CodigoEvento;DataPgto;SeqCalculo");
  }

  // A cursor of `n` columns with named key columns and an index on them.
  static std::unique_ptr<pl::TnClientDataSet> Cursor(int n, const std::vector<TValores>& linhas,
                                                     const std::map<int, std::string>& nomes,
                                                     const std::string& indice) {
    // No key columns are filled here, so the caller's rows must carry company and contract
    // themselves.
    auto ds = THarnessProcedimento::CursorPosicional(n, linhas, false, nomes);
    // With an empty index the rows keep the order of the list.
    if (!indice.empty()) ds->SetIndexFieldNames(indice);
    ds->First();
    return ds;
  }

  // Termination events: company, contract, complement, structure, event,
  // base, value, payment date, termination kind.
  struct TRescEvento {
    int Complementar = 1;
    std::string Estrut;
    int Evento = 0;
    double Base = 0, Valor = 0;
    pl::TDateTime DataPgto = 0;
    int TipoRescisao = 1;
  };
  void RescisaoEventos(const std::vector<TRescEvento>& linhas) {
    // Columns not listed, such as 5 and 7, read 0; the payment date goes to both 10 and 14.
    std::vector<TValores> l;
    for (const auto& r : linhas)
      l.push_back({{0, THarnessProcedimento::kEmpresa},
                   {1, THarnessProcedimento::kContrato},
                   {2, r.Complementar},
                   {3, r.Estrut},
                   {4, r.Evento},
                   {6, r.Base},
                   {8, r.Valor},
                   {10, pl::Variant::FromDate(r.DataPgto)},
                   {14, pl::Variant::FromDate(r.DataPgto)},
                   {15, r.TipoRescisao}});
    h.c.curRescisaoEvento = Cursor(19, l,
                                   {{0, "CODIGOEMPRESA"},
                                    {1, "CODIGOFUNCCONTR"},
                                    {2, "COMPLEMENTAR"},
                                    {3, "CODIGOESTRUT"},
                                    {4, "CODIGOEVENTO"}},
                                   "CODIGOEMPRESA;CODIGOFUNCCONTR;COMPLEMENTAR;CODIGOESTRUT;CODIGOEVENTO");
  }
  // One row per complement of the employee's terminations.
  void RescisaoCalcs(const std::vector<int>& complementos) {
    std::vector<TValores> l;
    // Column 3 is 1 for complement 1 and 2 for any other: {1, 2, 3} gives 1, 2, 2.
    for (int c : complementos)
      l.push_back({{0, THarnessProcedimento::kEmpresa},
                   {1, THarnessProcedimento::kContrato},
                   {2, c},
                   {3, c == 1 ? 1 : 2}});
    h.c.curRescisaoCalcs =
        Cursor(4, l, {{0, "CODIGOEMPRESA"}, {1, "CODIGOFUNCCONTR"}, {2, "COMPLEMENTAR"}}, "");
  }

  // Declared before the procedure so that it is destroyed after it, as the procedure works on the
  // container inside.
  THarnessProcedimento h;
  TmoxOProced081 p;
};

}  // namespace teste
