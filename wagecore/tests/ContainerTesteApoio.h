#pragma once
// In-memory cursors for the calculation-container tests: columns by name and
// type, rows by position, an optional index.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Variant.h"
#include "platform/data/ClientDataSet.h"

namespace teste_container {

struct TColuna {
  std::string Nome;
  pl::TFieldType Tipo = pl::ftInteger;
};

inline std::unique_ptr<pl::TnClientDataSet> Cursor(const std::vector<TColuna>& colunas,
                                                   const std::vector<std::vector<pl::Variant>>& linhas,
                                                   const std::string& indice = {}) {
  auto ds = std::make_unique<pl::TnClientDataSet>();
  for (const auto& c : colunas) ds->AddField(c.Nome, c.Tipo, c.Tipo == pl::ftString ? 40 : 0);
  ds->CreateDataSet();
  ds->SetnLogChanges(false);
  for (const auto& l : linhas) ds->AppendRecord(l);
  if (!indice.empty()) ds->SetIndexFieldNames(indice);
  ds->First();
  return ds;
}

inline pl::Variant D(pl::TDateTime d) { return pl::Variant::FromDate(d); }

// Settings of an event as the event cursor holds them.
struct TEventoCfg {
  int Ordem = 0;
  int Codigo = 0;
  int Proced = 0;
  std::string Estrut;
  int Refer = 2;  // 1 hour event
  int Tipo = 1;
  double ValorCalculo = 0;
  int ConsideraINSS = 0;  // column 13
  bool Gravar = true;     // column 25
  std::string Descricao;
  int Rubrica = 0;   // column 44
  int IncidCP = 0;   // column 46
  int IncidIRRF = 0; // column 47
  double Minimo = 0;  // column 7
  double Maximo = 0;  // column 8
  int OperadorINSS = 0;  // column 26
  int IRRFMensal = 0;    // column 18: the IRRF incidence of the monthly payroll
};

inline TEventoCfg Evento(int ordem, int codigo, std::string estrut, int refer = 2, int proced = 0) {
  TEventoCfg e;
  e.Ordem = ordem;
  e.Codigo = codigo;
  e.Estrut = std::move(estrut);
  e.Refer = refer;
  e.Proced = proced;
  return e;
}

// The event cursor: 48 columns with the settings at the positions the
// container reads; the other columns are integers named C<i>.
inline std::unique_ptr<pl::TnClientDataSet> CursorEvento(const std::vector<TEventoCfg>& eventos,
                                                         const std::string& indice) {
  const std::map<int, TColuna> nomeadas = {
      {0, {"ORDEMCALCULO"}},         {1, {"CODIGOEVENTO"}},     {2, {"CODIGOPROCED"}},
      {3, {"CODIGOESTRUT", pl::ftString}}, {4, {"REFEREVENTO"}}, {5, {"TIPOEVENTO"}},
      {6, {"VALORCALCULO", pl::ftFloat}},  {13, {"INSSMENSAL"}},  {25, {"GRAVAREVENTO", pl::ftString}},
      {42, {"DESCREVENTO", pl::ftString}}, {44, {"CODIGOEVENTOESOCIAL"}}, {46, {"INCIDESOCIALCP"}},
      {47, {"INCIDESOCIALIRRF"}},   {7, {"VALORMINIMO", pl::ftFloat}}, {8, {"VALORMAXIMO", pl::ftFloat}},
      {26, {"OPERADORINSS"}},
  };
  std::vector<TColuna> colunas;
  for (int i = 0; i < 48; ++i) {
    auto it = nomeadas.find(i);
    colunas.push_back(it != nomeadas.end() ? it->second : TColuna{"C" + std::to_string(i)});
  }
  std::vector<std::vector<pl::Variant>> linhas;
  for (const auto& e : eventos) {
    std::vector<pl::Variant> l(48, pl::Variant(0));
    l[0] = e.Ordem;
    l[1] = e.Codigo;
    l[2] = e.Proced;
    l[3] = e.Estrut;
    l[4] = e.Refer;
    l[5] = e.Tipo;
    l[6] = e.ValorCalculo;
    l[13] = e.ConsideraINSS;
    l[25] = e.Gravar ? "1" : "0";
    l[42] = e.Descricao;
    l[44] = e.Rubrica;
    l[46] = e.IncidCP;
    l[47] = e.IncidIRRF;
    l[18] = e.IRRFMensal;
    l[7] = e.Minimo;
    l[8] = e.Maximo;
    l[26] = e.OperadorINSS;
    linhas.push_back(l);
  }
  return Cursor(colunas, linhas, indice);
}

}  // namespace teste_container
