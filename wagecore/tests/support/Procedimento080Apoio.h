/*
 * Turns short lists of plain structs into client datasets, so a test can state INSS bands and
 * earlier results without a database. Both builders work alike: each struct becomes one row of
 * variants, and the rows go to the shared Cursor helper with the column definitions and a field
 * list. Values are matched to columns by position, so a row and its column list must change
 * together. The caller owns the returned cursor.
 */
#pragma once
// In-memory INSS band tables and earlier-calculation rows for the tests of
// procedure 080.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/data/ClientDataSet.h"
#include "wagecore/tests/ContainerTesteApoio.h"

namespace teste {

// Aliquota is a percentage, not a fraction: 7.5 means 7.5 %. In the tables below a band starts one
// cent above the previous limit, so 100.00 falls in the first and 100.01 in the second.
struct TFaixaTeste {
  double De, Ate, Aliquota;
};

// 0-100.00 7.5 %, -200.00 9 %, -300.00 12 %, -600.00 14 % (ceiling 600.00).
inline const std::vector<TFaixaTeste> kFaixasCurtas = {
    {0, 100, 7.5}, {100.01, 200, 9}, {200.01, 300, 12}, {300.01, 600, 14}};
// The official table of 2025 as published.
inline const std::vector<TFaixaTeste> kFaixas2025 = {
    {0, 1518.00, 7.5}, {1518.01, 2793.88, 9}, {2793.89, 4190.83, 12}, {4190.84, 8157.41, 14}};

// The band cursor of the run with the bands of one table code.
inline std::unique_ptr<pl::TnClientDataSet> CursorFaixasINSS(const std::vector<TFaixaTeste>& faixas, int tabela = 1) {
  std::vector<std::vector<pl::Variant>> linhas;
  // Every row gets the same table code and a zero DEDUZIR; an empty list gives no rows.
  for (const auto& f : faixas) linhas.push_back({tabela, f.De, f.Ate, f.Aliquota, 0.0});
  return teste_container::Cursor({{"CODIGOTABINSS"},
                                  {"LIMITEDE", pl::ftFloat},
                                  {"LIMITEATE", pl::ftFloat},
                                  {"ALIQUOTA", pl::ftFloat},
                                  {"DEDUZIR", pl::ftFloat}},
                                 linhas, "CODIGOTABINSS;LIMITEDE");
}

// A row of the employee's earlier calculations.
struct TLinhaCalculada {
  std::string Estrut;
  int Evento = 0;
  pl::TDateTime Compet = 0;
  // With the defaults kept, a row is period 2, calculation type 1.
  int Periodo = 2;
  double Base = 0, Referencia = 0, Valor = 0;
  int TipoCalc = 1;
  int PeriodoCompl = 0;
  int Seq = 0;
};

inline std::unique_ptr<pl::TnClientDataSet> CursorCalculados(const std::vector<TLinhaCalculada>& linhas) {
  std::vector<std::vector<pl::Variant>> rows;
  for (const auto& l : linhas)
    rows.push_back({l.Estrut, l.Evento, teste_container::D(l.Compet), l.Periodo, l.Base, l.Referencia, l.Valor,
                    l.TipoCalc, l.PeriodoCompl, l.Seq});
  // TipoCalc, PeriodoCompl and Seq are outside the field list, so rows differing only there share
  // the same four values.
  return teste_container::Cursor({{"CodigoEstrut", pl::ftString},
                                  {"CodigoEvento"},
                                  {"Compet", pl::ftDate},
                                  {"CodigoPerCalculo"},
                                  {"BaseEvento", pl::ftFloat},
                                  {"ReferEvento", pl::ftFloat},
                                  {"ValorEvento", pl::ftFloat},
                                  {"CodigoTipoCalc"},
                                  {"CodigoPerCalcCompl"},
                                  {"SeqCalculo"}},
                                 rows, "CodigoEstrut;CodigoEvento;Compet;CodigoPerCalculo");
}

}  // namespace teste
