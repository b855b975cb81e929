// "Limpeza de Cadastros": the registrations that nothing refers to
// (persons, scales, schedules, other companies, third parties, contracts,
// positions) are listed by kind; the marked ones are deleted row by row,
// each reported in the notice tree.
#include <exception>
#include <string>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Enums.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Params.h"
#include "platform/db/CatalogoSchema.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/screens/DM.h"
#include "platform/screens/Grade.h"
#include "platform/screens/Painel.h"
#include "platform/screens/Variantes.h"
#include "platform/ui/Progresso.h"
#include "staffdesk/utilities/CatalogoUtilitarios.h"
#include "staffdesk/utilities/ReferenciasCadastro.h"

namespace staffdesk {

namespace {

// One kind of registration.
struct TTipoCadastro {
  // Placed between single quotes in the SQL of Consulta and cast to VARCHAR(50), so a label must
  // hold no apostrophe and fit that length.
  const char* Rotulo;
  const char* Tabela;
  // The same column name is used in the kind's own table, in the Usos tables and in the Junto
  // tables.
  const char* Chave;
  const char* Descricao;
  // Needs at least one entry: Consulta builds its subquery or its WHERE clause from this list, and
  // an empty one would leave invalid SQL.
  std::vector<const char*> Usos;     // tables whose rows are uses
  std::vector<const char*> Junto;    // rows deleted with it (company links, details)
};

// The position in this list is the kind's number: it is stored in the Tipo field, matched by the
// values of pCadastros, and 5 is tested directly for contracts. Reordering or inserting a kind
// means changing all of these together.
const std::vector<TTipoCadastro>& Tipos() {
  static const std::vector<TTipoCadastro> t = {
      {"Cadastro Geral", "FUNCPESSOA", "CODIGOFUNCPESSOA", "NOMEFUNC", {"FUNCCONTRATO"}, {}},
      {"Escalas", "ESCALA", "CODIGOESCALA", "DESCRESCALA", {"FUNCESCALA", "NORMATIVODET"},
       {"ESCALAEMPRESA", "ESCALADETALHE"}},
      {"Horários", "HORARIO", "CODIGOHORARIO", "DESCRHORARIO", {"ESCALADETALHE", "FUNCESCALAPROFDET"},
       {"HORARIOEMPRESA", "HORARIODETALHE"}},
      {"Outra Empresa", "OUTRAEMPRESA", "CODIGOOUTEMP", "NOMEOUTEMP",
       {"CFGBENEFICIO", "FUNCCAT", "LINHATRANSP", "OUTRAEMPEMP", "REFEICAOESCALADET", "REFEICAOQTDEDET",
        "REFEICAOVALOROUTEMP", "BENEFICIOESCALADET", "BENEFICIOQTDEDET"},
       {}},
      {"Terceiros", "TERCEIRO", "CODIGOTERC", "NOMETERC",
       {"TERCEIROPGTO", "CREDITOINDEVGPS", "DEBITOGPS", "DEBITOSINDICAL", "FUNCEXAMEMED", "LAUDOMEDICO",
        "TERCEIROBANCO", "TERCOUTCONTRBC"},
       {}},
      {"Contratos de Empregados", "FUNCCONTRATO", "CODIGOFUNCCONTR", "NOMEFUNC",
       {"FUNCPERCALCULO", "AFASTAMENTO", "DEPENDENTE", "FUNCSALARIO"}, {}},
      {"Cargos", "CARGO", "CODIGOCARGO", "DESCRCARGO",
       {"CARGOATIVTRAB", "CARGOEMPRESA", "CARGOLEI", "CARGOORGANATIV", "CARGOREQORGAN", "CARGOREQUISITO", "FUNCCARGO",
        "LAUDOMEDICO", "NORMATIVODET", "ORGANOGRAMACARGO", "TERCEIRO"},
       {}},
  };
  return t;
}

}  // namespace

// Executar only fills the in-memory list with unused registrations; the user then marks rows, and
// DoProcess, started by the tool button, deletes the marked ones from the database and from the
// list.
class TnMoxDPLimpezaCadastrosNaoUtilizados : public pl::TnDMDovodOrozaTab {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e) {
    GerarAcaoUtilitario(c, l, e);
  }
  std::span<const pl::ParamItemDef> FormParams() const override;
  void DataModuleCreate() override {
    TnDMDovodOrozaTab::DataModuleCreate();
    // DoProcess starts, commits and rolls back transaction 1 itself.
    SetNaoCriarTrans(true);
    SetMsgTreeExibir(true);
    nClientDataSet.SetName("nClientDataSet");
    // Each field name, upper-cased, must be a column alias in both queries of Consulta, because
    // Carregar copies the values by name.
    nClientDataSet.AddField("Tipo", pl::ftInteger);
    nClientDataSet.AddField("Cadastro", pl::ftString, 50);
    nClientDataSet.AddField("CodigoEmpresa", pl::ftInteger);
    nClientDataSet.AddField("CodigoEstab", pl::ftInteger);
    nClientDataSet.AddField("Codigo", pl::ftInteger);
    nClientDataSet.AddField("Descricao", pl::ftString, 100);
    nClientDataSet.AddField("Excluir", pl::ftInteger);
    nClientDataSet.CreateDataSet();
    nClientDataSet.FieldByName("Codigo")->DisplayLabel = "Código";
    nClientDataSet.FieldByName("Descricao")->DisplayLabel = "Descrição";
  }
  void DepoisConfigurar(pl::TnFrmVisual& form) override {
    TnDMDovodOrozaTab::DepoisConfigurar(form);
    form.Caption = "Limpeza de Cadastros";
    // The number is the count of existing tabs plus one, so with one tab present the caption is
    // "Seleção ( &2 )".
    CriarTab(pl::Format("%s ( &%d )", {std::string("Seleção"), static_cast<int>(Abas().size()) + 1}));
    pl::TnGradeTela& g = form.CriarGrade(&nClientDataSet, "nClientDataSet");
    // A code alone is not unique here: two kinds can share it, and a contract's code is identified
    // together with its company.
    g.SetChave("Tipo;CodigoEmpresa;Codigo");
    g.SetColunasReadOnly("Tipo;Cadastro;CodigoEmpresa;CodigoEstab;Codigo;Descricao");
    g.SetColunasOcultas("Tipo;CodigoEmpresa;CodigoEstab");
    g.SetColunasCheckBox("Excluir");
    g.EstiloLinha = [](const pl::TnClientDataSet& ds, pl::TnGradeTela::TnEstilo& e) {
      if (ds.FieldByName("Excluir")->AsInteger() == 1) {
        e.Fonte = "clRed";
        e.Negrito = true;
      }
    };
    // This button deletes, through DoProcess; it does not call the Executar method, which reloads
    // the list.
    FExecutar = &form.CriarToolButton("Executar", "Executar", 224, [this] { DoProcess(); }, "F6");
    FMarcar = &form.CriarToolButton("Marcar", "Selecionar", 196, [] {});
    // Both stay disabled until Executar has loaded a list to work on.
    FExecutar->Enabled = FMarcar->Enabled = false;
    // The items of the "Marcar" menu.
    npqDovodOroza->AddAction("Limpar Seleção", [this] { Marcar([](int) { return 0; }); });
    npqDovodOroza->AddAction("Marcar Todos os Lançamentos", [this] { Marcar([](int) { return 1; }); });
    npqDovodOroza->AddAction("Inverter Seleção", [this] { Marcar([](int v) { return v == 1 ? 0 : 1; }); });
    form.EsconderActions();
  }
  void Executar() override {
    TnDMDovodOrozaTab::Executar();
    LimparMsgTreeLista();
    Carregar();
    // Reached only when Carregar returns; if a first load throws, the buttons remain disabled.
    FExecutar->Enabled = FMarcar->Enabled = true;
  }

 private:
  // Applies regra to the Excluir value of every row: it receives the current value and returns the
  // new one, so the inverting rule turns 1 into 0 and anything else into 1.
  template <class F>
  void Marcar(F regra) {
    nClientDataSet.DisableControls();
    for (nClientDataSet.First(); !nClientDataSet.Eof(); nClientDataSet.Next()) {
      nClientDataSet.Edit();
      nClientDataSet.FieldByName("Excluir")->SetAsInteger(regra(nClientDataSet.FieldByName("Excluir")->AsInteger()));
      nClientDataSet.Post();
    }
    nClientDataSet.First();
    nClientDataSet.EnableControls();
  }

  // Builds the query listing the unused rows of kind n. Both forms return the same seven columns
  // in the same order, which the numeric ORDER BY relies on: 3 is the company and 5 the code.
  static std::string Consulta(int n) {
    const TTipoCadastro& t = Tipos()[static_cast<size_t>(n)];
    const std::string cols = "CAST(" + std::to_string(n) + " AS INTEGER) AS TIPO, CAST('" + t.Rotulo +
                             "' AS VARCHAR(50)) AS CADASTRO, ";
    // Contracts are identified by company and code, so each use is tested with NOT EXISTS on both
    // columns; the other kinds use one key and report company 0. The LEFT JOIN keeps a contract
    // whose person is missing, with a null description.
    if (n == 5)
      return "SELECT " + cols +
             "FC.CODIGOEMPRESA, CAST(0 AS INTEGER) AS CODIGOESTAB, FC.CODIGOFUNCCONTR AS CODIGO, CAST(FP.NOMEFUNC AS "
             "VARCHAR(100)) AS DESCRICAO, CAST(0 AS INTEGER) AS EXCLUIR FROM FUNCCONTRATO FC LEFT JOIN FUNCPESSOA FP "
             "ON FP.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA WHERE " +
             [&] {
               std::string r;
               // The tests are joined with AND, so a contract is listed only when none of the Usos
               // tables holds it.
               for (const char* u : t.Usos)
                 r += std::string(r.empty() ? "" : " AND ") + "NOT EXISTS (SELECT 1 FROM " + u +
                      " U WHERE U.CODIGOEMPRESA = FC.CODIGOEMPRESA AND U.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR)";
               return r;
             }() +
             " ORDER BY 3, 5";
    std::string usos;
    // Gathers the used codes of all Usos tables into one set; for Escalas, the CODIGOESCALA values
    // of FUNCESCALA united with those of NORMATIVODET.
    for (const char* u : t.Usos)
      usos += std::string(usos.empty() ? "" : " UNION ") + "SELECT " + t.Chave + " AS CODIGO FROM " + u +
              " WHERE " + t.Chave + " IS NOT NULL";
    // Keeps the rows without a match among the used codes: if scale 7 is in FUNCESCALA and scale 9
    // in no Usos table, 7 finds its match and is dropped, while 9 gets a null X.CODIGO and is
    // listed.
    return "SELECT " + cols + "CAST(0 AS INTEGER) AS CODIGOEMPRESA, CAST(0 AS INTEGER) AS CODIGOESTAB, R." + t.Chave +
           " AS CODIGO, CAST(R." + t.Descricao + " AS VARCHAR(100)) AS DESCRICAO, CAST(0 AS INTEGER) AS EXCLUIR FROM " +
           t.Tabela + " R LEFT JOIN (" + usos + ") X ON X.CODIGO = R." + t.Chave + " WHERE X.CODIGO IS NULL ORDER BY 5";
  }

  void Carregar() {
    nClientDataSet.DisableControls();
    // A reload starts from nothing, so rows are not repeated; earlier marks are lost, since every
    // row arrives with EXCLUIR 0.
    nClientDataSet.EmptyDataSet();
    const std::string opcoes = pl::Trim(Param("pCadastros"));
    try {
      for (int n = 0; n < static_cast<int>(Tipos().size()); ++n) {
        // An empty option loads every kind; otherwise only those whose number is switched on in
        // it.
        if (!opcoes.empty() && !pl::BitLigado(opcoes, n)) continue;
        auto progresso = pl::CriarProgresso();
        progresso->MostrarSimples();
        auto ds = pl::ExecutarSQL(Consulta(n));
        progresso->ConfigurarProgressoTotal(ds->RecordCount(),
                                            std::string("Aguarde... Carregando ") + Tipos()[static_cast<size_t>(n)].Rotulo + "...");
        for (ds->First(); !ds->Eof(); ds->Next()) {
          nClientDataSet.Append();
          for (int i = 0; i < nClientDataSet.FieldCount(); ++i) {
            pl::TField* f = nClientDataSet.Fields(i);
            f->SetValue(ds->FieldByName(pl::UpperCase(f->FieldName()))->AsVariant());
          }
          nClientDataSet.Post();
          progresso->IncProgressoTotal();
        }
      }
    } catch (...) {
      // The grid is reconnected before the error goes on, showing the rows loaded up to that
      // point.
      nClientDataSet.First();
      nClientDataSet.EnableControls();
      throw;
    }
    nClientDataSet.First();
    nClientDataSet.EnableControls();
  }

  // A table outside the kind's own list that still refers to the row
  // ("" when none).
  static std::string OutraReferencia(int n, const TTipoCadastro& t, int empresa, int codigo) {
    // The kind's own table and its Junto rows do not count as outside references, and the Usos
    // tables are tested by Consulta when the list is loaded.
    std::vector<std::string> fora = {t.Tabela};
    for (const char* u : t.Usos) fora.push_back(u);
    for (const char* j : t.Junto) fora.push_back(j);
    const std::string cond = n == 5 ? "CODIGOEMPRESA = " + pl::InteiroParaSQL(empresa) +
                                          " AND CODIGOFUNCCONTR = " + pl::InteiroParaSQL(codigo)
                                    : std::string(t.Chave) + " = " + pl::InteiroParaSQL(codigo);
    for (const std::string& tabela : TabelasReferenciaCadastro(t.Chave, fora)) {
      // The contract condition names CODIGOEMPRESA, so a table without that column cannot be
      // queried with it and is passed over.
      if (n == 5 && !pl::ColunaDoSchema(tabela, "CODIGOEMPRESA")) continue;
      if (!pl::ExecutarSQL("SELECT 1 FROM " + tabela + " WHERE " + cond)->IsEmpty()) return tabela;
    }
    return {};
  }

  void DoProcess() {
    LimparMsgTreeLista();
    nClientDataSet.DisableControls();
    auto progresso = pl::CriarProgresso();
    progresso->MostrarSimples();
    progresso->ConfigurarProgressoTotal(nClientDataSet, "Aguarde... Excluindo Cadastros Selecionados...");
    pl::TnDMConexao& con = *pl::nDMConexao();
    con.StartTransaction(1, true, false);
    try {
      nClientDataSet.First();
      // The loop advances by hand because Delete already leaves the cursor on the following row; a
      // Next after it would skip one.
      while (!nClientDataSet.Eof()) {
        progresso->IncProgressoTotal();
        if (nClientDataSet.FieldByName("Excluir")->AsInteger() != 1) {
          nClientDataSet.Next();
          continue;
        }
        const int n = nClientDataSet.FieldByName("Tipo")->AsInteger();
        // An unknown kind makes at() throw outside the inner try, which ends the run and rolls
        // back the whole transaction.
        const TTipoCadastro& t = Tipos().at(static_cast<size_t>(n));
        const int empresa = nClientDataSet.FieldByName("CodigoEmpresa")->AsInteger();
        const int codigo = nClientDataSet.FieldByName("Codigo")->AsInteger();
        const std::string linha = std::string("Cadastro: ") + t.Rotulo + ": " + std::to_string(codigo) + " - " +
                                  nClientDataSet.FieldByName("Descricao")->AsString() + ".";
        // Each row under its own save point: its links and its own
        // deletion succeed or are undone together.
        pl::TSavePoint sp(&con);
        try {
          // Thrown inside the try, a remaining reference becomes an error notice for this row, and
          // the loop goes on with the next.
          const std::string outra = OutraReferencia(n, t, empresa, codigo);
          if (!outra.empty()) throw pl::Exception("O cadastro ainda é utilizado na tabela " + outra + ".");
          pl::TParams p;
          // Only the contract's own DELETE names this parameter; contracts have no Junto tables,
          // so the statements in the loop below never receive it.
          if (n == 5) p.Add("CODIGOEMPRESA", pl::ftInteger).SetValue(empresa);
          p.Add(t.Chave, pl::ftInteger).SetValue(codigo);
          // Dependent rows go first, so none is left pointing at a deleted registration: for a
          // scale, ESCALAEMPRESA and ESCALADETALHE, then ESCALA.
          for (const char* j : t.Junto)
            pl::ExecutarSQLDireto(std::string("DELETE FROM ") + j + " WHERE " + t.Chave + " = :" + t.Chave, p);
          pl::ExecutarSQLDireto(std::string("DELETE FROM ") + t.Tabela + " WHERE " +
                                    (n == 5 ? "CODIGOEMPRESA = :CODIGOEMPRESA AND " : "") + t.Chave + " = :" + t.Chave,
                                p);
          sp.Liberar();
          MsgTree(pl::ntMsgInformacao, linha + " EXCLUÍDO.");
          nClientDataSet.Delete();
        } catch (const std::exception& e) {
          // Undoes this row alone. It stays in the list, still marked, so a later run tries it
          // again.
          sp.Desfazer();
          MsgTree(pl::ntMsgErro, linha + " ERRO: " + e.what());
          nClientDataSet.Next();
        }
      }
      // One commit covers the run: with three marked rows and one failing, the other two deletions
      // are stored.
      con.Commit(1);
    } catch (...) {
      con.RollBack(1);
      nClientDataSet.EnableControls();
      throw;
    }
    nClientDataSet.First();
    nClientDataSet.EnableControls();
  }

  pl::TnClientDataSet nClientDataSet;
  // Both pointers refer to buttons created by the form and are null until DepoisConfigurar runs,
  // which must therefore precede Executar.
  pl::TnToolButton* FExecutar = nullptr;
  pl::TnToolButton* FMarcar = nullptr;

  static const pl::ParamItemDef Form[];
};

// The numbers 0 to 6 are positions in Tipos(), which Carregar tests one by one against the chosen
// value.
const pl::ParamItemDef TnMoxDPLimpezaCadastrosNaoUtilizados::Form[] = {
    {.Alias = "pCadastros", .Caption = "Cadastros", .CtrlType = pl::ntcCheckListBox,
     .CtrlNameValues = "Cadastro Geral=0;Escalas=1;Horários=2;Outras Empresas=3;Terceiros=4;Contratos de "
                       "Empregados=5;Cargos=6;",
     .Hint = "Cadastros"},
};
std::span<const pl::ParamItemDef> TnMoxDPLimpezaCadastrosNaoUtilizados::FormParams() const { return Form; }

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnMoxDPLimpezaCadastrosNaoUtilizados);
