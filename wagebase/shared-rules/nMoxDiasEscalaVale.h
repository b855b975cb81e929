#pragma once
// The days of an employee's work scale as the voucher calculations see them
// (transport vouchers, meals, benefits): the cycle of the scale, the scale
// changes of the history, holidays of the scale's or the establishment's
// table, absences that take the day away and the count of days to discount.
// Works on the in-memory cursors the calculation loaded for its run.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Variant.h"
#include "platform/data/Params.h"
#include "wagebase/payroll-records/Dadosprecalculo.h"

namespace pl {
class TnClientDataSet;
}  // namespace pl

// Monday of the week of d.
pl::TDateTime SegundaFeira(pl::TDateTime d);

// The date of the cycle d0..d1 that a calendar date falls on; a date before
// d0 gives a date before d0 (no day of the cycle).
pl::TDateTime DataNoCiclo(pl::TDateTime x, pl::TDateTime d0, pl::TDateTime d1);

// Whether `dia` is a holiday for the contract: of the scale's own table
// (`tabelaPropria`, table `codigoTabFeriado`) or of the table of the
// establishment where the contract worked on that day.
// funcLocal: CODIGOEMPRESA;CODIGOFUNCCONTR;DATATRANSF (CODIGOESTAB);
// cfgEstabMox: CODIGOEMPRESA;CODIGOESTAB (CODIGOTABFERESCALA);
// feriado: CODIGOTABFERIADO;DATAFERIADO.
bool EhFeriadoDoDia(pl::TnClientDataSet& funcLocal, pl::TnClientDataSet& cfgEstabMox, pl::TnClientDataSet& feriado,
                    std::int32_t empresa, std::int32_t contrato, pl::TDateTime dia, bool tabelaPropria,
                    std::int32_t codigoTabFeriado);

// The value (column `coluna`) of the row with the latest start not after
// `dia` of (a, b) in a cursor indexed on campoA;campoB;start; 0 when there
// is none.
double ValorEmVigor(pl::TnClientDataSet& ds, const char* campoA, std::int32_t a, const char* campoB, std::int32_t b,
                    pl::TDateTime dia, const char* coluna);

// The cursors of a run the day list reads.
struct TCursoresDiasEscala {
  pl::TnClientDataSet* Escala = nullptr;       // CODIGOESCALA;DATA: CODIGOHORARIO, TABELAFERIADO, CODIGOTABFERIADO
  pl::TnClientDataSet* Horario = nullptr;      // CODIGOHORARIO: TIPOHORARIO
  pl::TnClientDataSet* FuncEscala = nullptr;   // CODIGOEMPRESA;CODIGOFUNCCONTR;DATAINICIAL: CODIGOESCALA
  pl::TnClientDataSet* Feriado = nullptr;
  pl::TnClientDataSet* FuncLocal = nullptr;
  pl::TnClientDataSet* CfgEstabMox = nullptr;
  // CODIGOEMPRESA;CODIGOFUNCCONTR;DATAAFAST: DATATERMINO, DATAPREVTERMINO,
  // ENVIARDATATERMINOESOCIAL and the column of the situation that takes the
  // day away.
  pl::TnClientDataSet* Afastamento = nullptr;
};

// What tells the screens apart.
struct TRegraDiasEscala {
  // Meals: a working Saturday counts as a Saturday, a Saturday schedule as a
  // day off. Benefits keep the kind of the schedule.
  bool SabadoPelaEscala = false;
  // The absence column ("DIMINUIREFEICAO", "DIMINUIBENEFICIO").
  const char* ColunaDiminui = "";
};

class TnMoxDiasEscalaVale {
 public:
  TnMoxDiasEscalaVale(const TCursoresDiasEscala& cursores, const TRegraDiasEscala& regra);

  // One day per date from `inicio` to `fim` (none when inicio > fim), each
  // with the scale in force on it: the history row in force on `inicio`
  // (the contract's first row when none starts before it), then each later
  // change from its own date. "Funcionário sem escala!" without a history row.
  std::vector<TDadosEscala> GerarDiasEscala(std::int32_t empresa, std::int32_t contrato, pl::TDateTime inicio,
                                            pl::TDateTime fim);

  // Whether an absence covering `dia` takes it away; sets AvisoDataPrevTermino.
  // With `AfastamentoReduz` off no absence takes a day away.
  bool EstaAfastado(std::int32_t empresa, std::int32_t contrato, pl::TDateTime dia);

  // The days of `inicio`..`fim` taken away by absences (the discount of the
  // previous month's absences).
  int ContarDiasAfastado(std::int32_t empresa, std::int32_t contrato, pl::TDateTime inicio, pl::TDateTime fim);

  bool AfastamentoReduz = true;
  // The last absence test met an absence with only a foreseen end not yet
  // sent to eSocial.
  bool AvisoDataPrevTermino = false;

 private:
  void PosicionarEscala(std::int32_t escala, pl::TDateTime dia);
  void ProximoDiaDoCiclo(pl::TDateTime dia);

  TCursoresDiasEscala c_;
  TRegraDiasEscala regra_;
  std::int32_t empresa_ = 0, contrato_ = 0;
  std::int32_t escala_ = 0;          // scale whose cycle is walked
  std::int32_t escalaAtual_ = 0;     // scale of the row found (0 when none)
  pl::TDateTime inicioCiclo_ = 0, fimCiclo_ = 0;
  pl::TDateTime troca_ = 0;          // next change of the history (0: none)
  bool posicionado_ = false;
};

// Days to skip: the first `ADescontar` days that would be written.
struct TDescontoDias {
  int ADescontar = 0;
  int Descontados = 0;
  // Fewer than ADescontar days were skipped.
  bool Deve() const { return Descontados < ADescontar; }
  // True (and counted) while the day is to be skipped.
  bool Descontar() {
    if (!Deve()) return false;
    ++Descontados;
    return true;
  }
};

// A column of a detail row written from the parameter of that name.
struct TColunaDetalhe {
  const char* Coluna;
  const char* Parametro;
  const char* Tipo;  // SQL type of the value ("INTEGER", "DATE", "NUMERIC(16,2)")
};

// One statement that writes a row of the parameters unless a row of its key
// (`chave`: the key columns, "A, B") is already there, in the dialect of the
// process's connection: a MERGE without update on Firebird, an insert that
// does nothing on conflict on PostgreSQL. Any other failure raises.
std::string SQLInserirSeNaoExiste(const char* tabela, const std::vector<TColunaDetalhe>& colunas, const char* chave);

// The detail rows of one employee written together by that statement: each
// row takes the current values of the columns' parameters; Gravar sends
// them in one bulk (on PostgreSQL, inside a TAdiamentoGravacao, with the
// next round trip; a failing row raises there). `semLinhasGravadas` says
// that no row of the table can meet these (the caller removed them in the
// same transaction): the rows go by a plain insert, a repeated key of the
// bulk left out as the statement leaves it out.
class TLoteDetalhe {
 public:
  TLoteDetalhe(const char* tabela, std::vector<TColunaDetalhe> colunas, const char* chave);
  void Adicionar(const pl::TParams& params);
  void Gravar(bool semLinhasGravadas = false);
  const std::string& SQL() const { return sql_; }

 private:
  std::vector<TColunaDetalhe> colunas_;
  std::string sql_, sqlInsercao_;
  std::vector<std::size_t> chave_;  // positions of the key columns
  std::vector<std::vector<pl::Variant>> linhas_;
};
