/*
 * Builds the datasets that TCalculoEncargo reads, so the charge calculation runs without a
 * database. The constructor of TCalculoEncargoTeste fills the cursors with a consistent default
 * company and then indexes them; a test edits the exposed cursors, sets its rules with Regras and
 * passes contribution bases to Calcular, which returns the resulting charges. Rows are given by
 * position throughout, so the column order in each Tabela call and the value order in its rows
 * have to change together.
 */
#pragma once
// In-memory cursors for the charge step: one company (1) with its
// establishment (1), an employee (7) of period 10 placed through the
// establishment's lotação, and the FAP row; each test changes what it needs.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Config.h"
#include "platform/core/DateUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/ui/Aviso.h"
#include "wagecore/employercontributions/nMoxOCalculoPatronalEncargo.h"

namespace teste_encargos {

// The integer default lets a code column be written as just {"CODIGOEMPRESA"}.
struct TCol {
  std::string Nome;
  pl::TFieldType Tipo = pl::ftInteger;
};

// Fields have to be added before CreateDataSet, and rows after it. An empty `linhas` gives a table
// with its columns but no rows, so a lookup finds nothing instead of meeting an unknown field.
inline std::unique_ptr<pl::TnClientDataSet> Tabela(const std::vector<TCol>& cols,
                                                   const std::vector<std::vector<pl::Variant>>& linhas = {}) {
  auto ds = std::make_unique<pl::TnClientDataSet>();
  for (const auto& c : cols) ds->AddField(c.Nome, c.Tipo, c.Tipo == pl::ftString ? 100 : 0);
  ds->CreateDataSet();
  // Without the change log, the rows count as loaded data and not as pending edits.
  ds->SetnLogChanges(false);
  for (const auto& l : linhas) ds->AppendRecord(l);
  // Appending leaves the cursor on the last row, so a reader that loops to the end would miss the
  // earlier ones.
  ds->First();
  return ds;
}

inline pl::Variant D(int a, int m, int d) { return pl::Variant::FromDate(pl::EncodeDate(a, m, d)); }

// A contribution base row of an employee.
struct TBase {
  std::string Grupo = "80";
  int Categ = 101;
  int Incid = 11;
  int Ind = 1;
  double Valor = 1000;
  // Zero here and in OutEmp and ProfTipoAula is written as NULL, so a row cannot carry the code 0
  // in those columns.
  long long CentroCusto = 0;
  int OutEmp = 0;
  int ProfTipoAula = 0;
  // Holds the contract code in Bases, but the third party's code in BasesTerceiro.
  int Func = 7;
  int Periodo = 10;
  int Estab = 1;
  int Empresa = 1;
};

// A charge rule; empty lists accept every code.
struct TRegra {
  int Imposto = 1138, Variacao = 1, Regra = 1;
  std::string Grupo = "80";
  int Ind = 1;
  // Keyed by a column name from ColunasLista. A key that is not in that list is ignored without
  // any message.
  std::map<std::string, std::string> Listas;
  std::string Soma = "11", Desc = "";
  int Tipo = 1;
  double Aliquota = 20;
};

// The constructor adds these columns to the rule table and Regras fills them, both in this order.
// Sharing one list keeps the two in step.
inline const std::vector<std::string>& ColunasLista() {
  static const std::vector<std::string> c{"CLASSIFTRIB", "INDOPCCP",     "CATEGESOCIAL",       "INDCOOPERATIVA",
                                          "CODIGOFPAS",  "TIPOLOTACAO",  "ATIVIDADESIMPLES",   "TIPOINSCRIOUTRAEMP",
                                          "TIPOINSCRIFILIAL", "TIPOOUTRAEMP", "TIPOOBRA", "TIPOEMPREITADA", "DESONERA"};
  return c;
}

// The using declarations bring inherited cursors into the public section, so that tests can change
// or replace them.
class TCalculoEncargoTeste : public TCalculoEncargo {
 public:
  using TCalculoEncargo::FCDSAcrescimoSAT;
  using TCalculoEncargo::FCDSCfgEstabMOXLotacao;
  using TCalculoEncargo::FCDSESocialCFG;
  using TCalculoEncargo::FCDSEstab;
  using TCalculoEncargo::FCDSFuncAdicional;
  using TCalculoEncargo::FCDSFuncLocal;
  using TCalculoEncargo::FCDSFuncPerCalculo;
  using TCalculoEncargo::FCDSGPSReceitaSimples;
  using TCalculoEncargo::FCDSInssReceita;
  using TCalculoEncargo::FCDSIntegracaoFapEstab;
  using TCalculoEncargo::FCDSIntegracaoFapObra;
  using TCalculoEncargo::FCDSOrganogramaLotacao;
  using TCalculoEncargo::FCDSOutraEmpEmp;
  using TCalculoEncargo::FCDSOutraEmpEmpLotacao;
  using TCalculoEncargo::FCDSOutraEmpresa;
  using TCalculoEncargo::FCDSPeriodoCalculo;
  using TCalculoEncargo::FCDSRegraEncargoESocial;
  using TCalculoEncargo::FCDSTerceiroPgto;
  using TCalculoEncargo::IndexarCursores;

  pl::TnAviso Avisos;

  TCalculoEncargoTeste() {
    // The same competence as the rows made by Bases and BasesTerceiro, and the payment in
    // FCDSTerceiroPgto.
    Compet = pl::EncodeDate(2024, 1, 1);
    Empresas = "1";
    // The calculation reports into this object's own Avisos, which TextoAvisos reads back.
    Aviso = &Avisos;
    using pl::ftDate;
    using pl::ftFloat;
    using pl::ftString;
    // Contract 8 is a second employee with the same placement as 7. DATALOCAL equals the
    // DATATRANSF of the FCDSFuncLocal rows below.
    FCDSFuncPerCalculo = Tabela({{"CODIGOEMPRESA"}, {"CODIGOPERCALCULO"}, {"CODIGOFUNCCONTR"}, {"DATALOCAL", ftDate}},
                                {{1, 10, 7, D(2023, 1, 1)}, {1, 10, 8, D(2023, 1, 1)}});
    FCDSFuncLocal = Tabela({{"CODIGOEMPRESA"}, {"CODIGOFUNCCONTR"}, {"DATATRANSF", ftDate}, {"CODIGOESTAB"},
                            {"CLASSIFORGAN", ftString}},
                           {{1, 7, D(2023, 1, 1), 1, "01"}, {1, 8, D(2023, 1, 1), 1, "01"}});
    FCDSFuncAdicional = Tabela({{"CODIGOEMPRESA"}, {"CODIGOFUNCCONTR"}, {"AGENTENOCIVO", ftString}});
    const std::vector<TCol> lot{{"COMPETINICIAL", ftDate}, {"ORIGEMLOTACAO"}, {"CODIGOFPAS"}, {"TIPOLOTACAO"},
                                {"CODIGOLOTACAO"}};
    // Puts the table's own key first, then the five shared lotação columns, and ATIVIDADESIMPLES
    // last when asked for. Because rows are positional, the number of key columns decides where
    // the lotação values start.
    auto comChave = [&](std::vector<TCol> chave, bool atividade) {
      chave.insert(chave.end(), lot.begin(), lot.end());
      if (atividade) chave.push_back({"ATIVIDADESIMPLES"});
      return chave;
    };
    FCDSOutraEmpEmpLotacao = Tabela(comChave({{"CODIGOEMPRESA"}, {"CODIGOOUTEMP"}}, true));
    FCDSOutraEmpEmp = Tabela({{"CODIGOEMPRESA"}, {"CODIGOOUTEMP"}, {"TIPOOUTEMP"}, {"TIPOOBRA"}, {"TIPOEMPREITADA"},
                              {"DATAOPCAODESONER", ftDate}});
    FCDSOutraEmpresa = Tabela({{"CODIGOOUTEMP"}, {"TIPOINSCR"}});
    FCDSOrganogramaLotacao =
        Tabela(comChave({{"CODIGOEMPRESA"}, {"CODIGOESTAB"}, {"CLASSIFORGAN", ftString}}, true));
    // The only lotação table with a row, since those of the other company and of the organisation
    // chart start empty. After the key (1, 1) come the start date, origin 3, FPAS 507, type 1 and
    // lotação 100.
    FCDSCfgEstabMOXLotacao = Tabela(comChave({{"CODIGOEMPRESA"}, {"CODIGOESTAB"}}, false),
                                    {{1, 1, D(2023, 1, 1), 3, 507, 1, 100}});
    FCDSEstab = Tabela({{"CODIGOEMPRESA"}, {"CODIGOESTAB"}, {"TIPOINSCR"}}, {{1, 1, 1}});
    FCDSESocialCFG = Tabela({{"CODIGOEMPRESA"}, {"CLASSIFTRIB"}, {"INDOPCCP"}, {"INDCOOPERATIVA"},
                             {"DESNONERAFOLHA"}, {"INDCONSTRUTORA"}},
                            {{1, 99, 1, 0, 0, 0}});
    // The adjusted RAT is RAT times FAP, here 2.0 x 1.2 = 2.4 percent.
    FCDSIntegracaoFapEstab = Tabela({{"CODIGOEMPRESA"}, {"CODIGOESTAB"}, {"PERCENTUALFAP", ftFloat},
                                     {"PERCENTUALRAT", ftFloat}},
                                    {{1, 1, 1.2, 2.0}});
    FCDSIntegracaoFapObra = Tabela({{"CODIGOEMPRESA"}, {"CODIGOOUTEMP"}, {"PERCENTUALFAP", ftFloat},
                                    {"PERCENTUALRAT", ftFloat}});
    FCDSAcrescimoSAT = Tabela({{"PERC15ANOS", ftFloat}, {"PERC20ANOS", ftFloat}, {"PERC25ANOS", ftFloat}},
                              {{12.0, 9.0, 6.0}});
    FCDSInssReceita = Tabela({{"CODIGOEMPRESA"}, {"RECEITATOTAL", ftFloat}, {"RECEITABASECALCINSS", ftFloat}});
    FCDSGPSReceitaSimples = Tabela({{"CODIGOEMPRESA"}, {"RECEITAANEXOOUTRAS", ftFloat}, {"RECEITAANEXOIV", ftFloat}});
    FCDSPeriodoCalculo = Tabela({{"CODIGOEMPRESA"}, {"CODIGOPERCALCULO"}, {"CODIGOTIPOCALC"}, {"TIPOINTEGRACAO"}},
                                {{1, 10, 1, 0}});
    FCDSTerceiroPgto = Tabela({{"CODIGOEMPRESA"}, {"CODIGOTERC"}, {"COMPET", ftDate}, {"SEQ"}, {"CODIGOESTAB"},
                               {"CLASSIFORGAN", ftString}},
                              {{1, 5, D(2024, 1, 1), 1, 1, "01"}});
    // A rule row has 5 fixed columns, 13 list columns and 4 closing ones, 22 in all. Regras must
    // supply its values in exactly this order.
    std::vector<TCol> regra{{"CODIGOIMPOSTO"}, {"VARIACAOIMPOSTO"}, {"REGRA"}, {"CODIGOGRUPOIMPOSTO", ftString},
                            {"INDAPURACAO", ftString}};
    for (const auto& c : ColunasLista()) regra.push_back({c, ftString});
    regra.insert(regra.end(), {{"INCIDESOCIALSOMA", ftString}, {"INCIDESOCIALDESC", ftString}, {"TIPOALIQUOTA"},
                               {"ALIQUOTA", ftFloat}});
    FCDSRegraEncargoESocial = Tabela(regra);
    // Comes after the last cursor is assigned. A dataset that a test assigns later has not been
    // through this step.
    IndexarCursores();
    // The rule cursor is still empty at this point; Regras fills it later and does not repeat this
    // call.
    CarregarRegrasFGTS();
  }

  // Replaces all earlier rules instead of adding to them. It empties and refills the same dataset,
  // so the cursor object stays the one indexed by the constructor.
  void Regras(const std::vector<TRegra>& regras) {
    auto& ds = *FCDSRegraEncargoESocial;
    ds.EmptyDataSet();
    for (const auto& r : regras) {
      std::vector<pl::Variant> l{r.Imposto, r.Variacao, r.Regra, r.Grupo, std::to_string(r.Ind)};
      for (const auto& c : ColunasLista()) {
        auto it = r.Listas.find(c);
        // A list that is not given becomes NULL, which accepts every code.
        l.push_back(it == r.Listas.end() ? pl::Variant::Null() : pl::Variant(it->second));
      }
      l.insert(l.end(), {r.Soma, r.Desc, r.Tipo, r.Aliquota});
      ds.AppendRecord(l);
    }
  }

  static std::unique_ptr<pl::TnClientDataSet> Bases(const std::vector<TBase>& bases) {
    using pl::ftString;
    auto ds = Tabela({{"CODIGOGRUPOIMPOSTO", ftString}, {"COMPETPERAPUR", pl::ftDate}, {"CODIGOEMPRESA"},
                      {"CODIGOPERCALCULO"}, {"CODIGOFUNCCONTR"}, {"CATEGESOCIAL"}, {"INCIDESOCIAL"}, {"INDAPURACAO"},
                      {"SEQ"}, {"CODIGOCENTROCUSTO", pl::ftLargeint}, {"CODIGOOUTEMP"}, {"CODIGOPROFTIPOAULA"},
                      {"VALOR", pl::ftFloat}, {"CODIGOESTAB"}});
    for (const auto& b : bases)
      ds->AppendRecord({b.Grupo, D(2024, 1, 1), b.Empresa, b.Periodo, b.Func, b.Categ, b.Incid, b.Ind,
                        pl::Variant::Null(), b.CentroCusto == 0 ? pl::Variant::Null() : pl::Variant(b.CentroCusto),
                        b.OutEmp == 0 ? pl::Variant::Null() : pl::Variant(b.OutEmp),
                        b.ProfTipoAula == 0 ? pl::Variant::Null() : pl::Variant(b.ProfTipoAula), b.Valor, b.Estab});
    ds->First();
    return ds;
  }

  // Third-party base rows (group 80).
  static std::unique_ptr<pl::TnClientDataSet> BasesTerceiro(const std::vector<TBase>& bases) {
    using pl::ftString;
    // There are no period, class type or establishment columns here, and SEQ is always 1, while
    // Bases leaves it NULL. The default payment belongs to third party 5, so a base meant for it
    // needs Func = 5 instead of the default 7.
    auto ds = Tabela({{"CODIGOGRUPOIMPOSTO", ftString}, {"COMPETPERAPUR", pl::ftDate}, {"CODIGOEMPRESA"},
                      {"CODIGOTERC"}, {"CATEGESOCIAL"}, {"INCIDESOCIAL"}, {"INDAPURACAO"}, {"SEQ"},
                      {"CODIGOCENTROCUSTO", pl::ftLargeint}, {"CODIGOOUTEMP"}, {"VALOR", pl::ftFloat}});
    for (const auto& b : bases)
      ds->AppendRecord({b.Grupo, D(2024, 1, 1), b.Empresa, b.Func, b.Categ, b.Incid, b.Ind, 1,
                        b.CentroCusto == 0 ? pl::Variant::Null() : pl::Variant(b.CentroCusto),
                        b.OutEmp == 0 ? pl::Variant::Null() : pl::Variant(b.OutEmp), b.Valor});
    ds->First();
    return ds;
  }

  // Runs the employee loop over the rows; the in-memory charges.
  pl::TnClientDataSet& Calcular(const std::vector<TBase>& bases) {
    // Held in a member so that the bases outlive the call; the next Calcular replaces them.
    base_ = Bases(bases);
    GerarCalculoEncargos(base_.get());
    // The reference points to a dataset of the calculation object, so it must not be used after
    // that object is gone.
    return *CalculoEncargosNormal();
  }

  std::string TextoAvisos() const { return Avisos.ParaTexto(); }

 private:
  std::unique_ptr<pl::TnClientDataSet> base_;
};

// FGTS Digital switched on for the scope.
struct TFGTSDigital {
  // The object needs a name, because a temporary would undo the setting at the end of its own
  // statement. Scopes must not be nested: the destructor does not bring back the previous value,
  // so the inner one would also end the outer one's setting.
  explicit TFGTSDigital(bool ligado) { pl::nConfig().SetValor("HabilitaFGTSDigital", ligado ? "1" : "0"); }
  ~TFGTSDigital() { pl::nConfig().SetValor("HabilitaFGTSDigital", ""); }  // back to the law's date
};

}  // namespace teste_encargos
