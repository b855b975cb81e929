#pragma once
// Input the 13th-salary and net-pay procedures read besides the harness's:
// the earlier calculated events with every column of the run's cursor, the
// vacation events, the situations and the last calculation of the employee.
#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "wagecore/tests/support/HarnessProcedimento.h"

namespace teste {

// One earlier calculated event.
struct TCalc13Anterior {
  std::string Estrut;
  int Evento = 0;
  pl::TDateTime Compet = 0;
  int PerCalculo = 1;
  double Valor = 0;
  int TipoCalc = tncfNormal;
  pl::TDateTime DataPgto = 0;  // 0: null
  long long Seq = 0;
};

// The earlier calculated events with the run's nineteen columns and index.
inline void CalculosAnteriores13(THarnessProcedimento& h, const std::vector<TCalc13Anterior>& linhas) {
  using teste_container::D;
  std::vector<std::vector<pl::Variant>> rows;
  for (const auto& l : linhas)
    rows.push_back({l.Estrut, l.Evento, D(l.Compet), l.PerCalculo, 0.0, 0.0, l.Valor, l.TipoCalc,
                    l.DataPgto != 0 ? D(l.DataPgto) : pl::Variant::Null(), pl::Variant::Null(), pl::Variant::Null(),
                    0, 0, 0, l.Seq, 1, 0, 0, 0});
  h.c.FcurCalculoEvento = teste_container::Cursor({{"CodigoEstrut", pl::ftString},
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
                                                   {"SeqCalculo", pl::ftLargeint},
                                                   {"TipoEvento"},
                                                   {"TipoDctoCompl"},
                                                   {"CodigoSindDissidioEmp"},
                                                   {"IncidEsocialCP"}},
                                                  rows, "CodigoEstrut;CodigoEvento;Compet;CodigoPerCalculo");
}

// One event of a vacation receipt of the employee.
struct TFeriasEventoLinha {
  std::string Estrut;
  int Evento = 0;
  pl::TDateTime InicioFerias = 0;
  double Valor = 0;
  int Seq = 1;
  pl::TDateTime DataPgto = 0;
  int TipoRecibo = 1;
};

// The vacation events, ordered by company, contract, structure and event.
inline void FeriasEventos(THarnessProcedimento& h, const std::vector<TFeriasEventoLinha>& linhas) {
  using teste_container::D;
  std::vector<std::vector<pl::Variant>> rows;
  // The 13th's advances of the receipts, as the run reads them apart.
  for (const auto& l : linhas)
    if (l.Estrut.rfind("04.01", 0) == 0 && (l.TipoRecibo == 1 || l.TipoRecibo == 2))
      h.c.FAdto13FeriasAno[{THarnessProcedimento::kEmpresa, THarnessProcedimento::kContrato}].push_back(
          {l.Evento, l.Estrut, l.InicioFerias, l.InicioFerias, l.Seq, l.Valor});
  for (const auto& l : linhas)
    rows.push_back({THarnessProcedimento::kEmpresa, THarnessProcedimento::kContrato, l.Estrut, l.Evento,
                    D(l.InicioFerias), l.Seq, D(l.InicioFerias), D(l.InicioFerias + 29), D(l.DataPgto), 0.0, 0.0,
                    l.Valor, 0, 0, D(0), 0, 0, 0, 0, 0, 0, 0, 0.0, D(l.InicioFerias)});
  std::vector<teste_container::TColuna> colunas = {{"CODIGOEMPRESA"},
                                                   {"CODIGOFUNCCONTR"},
                                                   {"CODIGOESTRUT", pl::ftString},
                                                   {"CODIGOEVENTO"},
                                                   {"DATAINICIALFERIAS", pl::ftDate},
                                                   {"SEQRECIBOFERIAS"},
                                                   {"DATAINICIAL", pl::ftDate},
                                                   {"DATAFINALFERIAS", pl::ftDate},
                                                   {"DATAPGTO", pl::ftDate},
                                                   {"BASEEVENTO", pl::ftFloat},
                                                   {"REFEREVENTO", pl::ftFloat},
                                                   {"VALOREVENTO", pl::ftFloat},
                                                   {"DIASFERIAS"},
                                                   {"DIASABONO"},
                                                   {"DATAABONO", pl::ftDate},
                                                   {"PAGAADTO13"},
                                                   {"DIASDOBROFERIAS"},
                                                   {"DIASDOBROABONO"},
                                                   {"DESCONTPARCELA"},
                                                   {"DESCTAXASIND"},
                                                   {"DESCPARVALE"},
                                                   {"CODIGOPROFTIPOAULA"},
                                                   {"PERCENTUALRECIBOFERIAS", pl::ftFloat},
                                                   {"DATAINICIALFERIASORIG", pl::ftDate}};
  h.c.FcurFeriasEvento = teste_container::Cursor(
      colunas, rows, "CODIGOEMPRESA;CODIGOFUNCCONTR;CODIGOESTRUT;CODIGOEVENTO;DATAINICIALFERIAS");
}

// Situations by code with their setting "Avo Sup. 15 Dias 13º" ("0"/"1").
inline void Situacoes(THarnessProcedimento& h, const std::vector<std::pair<int, std::string>>& linhas) {
  std::vector<std::vector<pl::Variant>> rows;
  for (const auto& [codigo, avo] : linhas) rows.push_back({codigo, std::string("S"), 0, 0, 0, avo});
  h.c.FcurSituacao = teste_container::Cursor(
      {{"CODIGOTIPOSIT"}, {"DESCRICAO", pl::ftString}, {"C2"}, {"C3"}, {"C4"}, {"AVOSUP15DIAS13", pl::ftString}},
      rows, "CODIGOTIPOSIT");
}

}  // namespace teste

namespace teste {

// A base row of an event with the structure of its base event.
struct TBaseEstrut {
  int Evento, Sinal, Util, Tipo;
  std::string Estrut;
};

// The base list of the events, in place of the harness's (whose base events
// all carry one structure); call it instead of THarnessProcedimento::Base.
inline void BasesComEstrutura(THarnessProcedimento& h, const std::vector<TBaseEstrut>& linhas) {
  std::vector<std::vector<pl::Variant>> l;
  for (const auto& b : linhas) l.push_back({b.Evento, b.Sinal, b.Util, b.Tipo, b.Estrut, 0.0, 0});
  h.c.FcurEventoBase = teste_container::Cursor({{"CODIGOEVENTO"},
                                                {"OPERADOR"},
                                                {"CODIGOEVENTOUTIL"},
                                                {"CODIGOTIPO"},
                                                {"CODIGOESTRUT", pl::ftString},
                                                {"VALORCALCULO", pl::ftFloat},
                                                {"CODIGOPROCEDREF"}},
                                               l, "CODIGOEVENTO");
}

}  // namespace teste
