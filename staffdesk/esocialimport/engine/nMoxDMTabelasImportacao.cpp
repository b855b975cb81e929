/*
 * Carries rows between a payroll table and an in-memory dataset: an open loads them in key order,
 * the caller appends, edits or deletes, and applying turns the change log into INSERT, UPDATE and
 * DELETE statements. The order of calls is an open, then the changes, then a post, then the apply;
 * using the dataset before an open raises. The derived modules supply the table, columns and key,
 * and may fill a new row when it is posted. A holder creates a module from its class name and
 * destroys it when it goes out of scope.
 */
#include "staffdesk/esocialimport/engine/nMoxDMTabelasImportacao.h"

#include <exception>

#include "platform/core/Exceptions.h"
#include "platform/core/StrUtils.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/builders/SQLGenerator.h"

namespace staffdesk {

namespace {

// Null equals only null here, so a column changed from null to 0 or to an empty text counts as
// changed and is written.
bool Iguais(const pl::Variant& a, const pl::Variant& b) {
  if (a.IsClear() || b.IsClear()) return a.IsClear() && b.IsClear();
  return pl::CompareVariant(a, b) == 0;
}

}  // namespace

TnMoxDMTabelaImportacao::TnMoxDMTabelaImportacao(std::string tabela, std::vector<std::string> colunas,
                                                 std::string chave)
    : tabela_(std::move(tabela)), colunas_(std::move(colunas)), chave_(std::move(chave)) {}

TnMoxDMTabelaImportacao::~TnMoxDMTabelaImportacao() = default;

void TnMoxDMTabelaImportacao::Abrir(const std::string& filtro, const pl::Variant& valores) {
  std::string lista;
  for (const std::string& c : colunas_) lista += (lista.empty() ? "T." : ", T.") + c;
  if (lista.empty()) lista = "T.*";
  std::string ordem;
  for (const std::string& c : pl::StrToStrArray(chave_, ";")) ordem += (ordem.empty() ? "T." : ", T.") + c;
  ds_ = pl::ExecutarSQL("SELECT " + lista + " FROM " + tabela_ + " T" + (filtro.empty() ? "" : " WHERE " + filtro) +
                            " ORDER BY " + ordem,
                        valores);
  ds_->SetName(ClassName());
  // The rows just read become the baseline before logging starts; otherwise the change log could
  // present them as work to apply.
  ds_->MergeChangeLog();
  ds_->SetnLogChanges(true);
  ds_->First();
  vazio_ = false;
  // Forgetting the model makes a later empty open copy it again instead of emptying this dataset,
  // whose columns come from the query.
  modeloVazio_ = nullptr;
  AoAbrir();
}

void TnMoxDMTabelaImportacao::AbrirVazio(pl::TnClientDataSet& modelo) {
  // The model is recognised by its address, so a caller gains from the reuse only while it passes
  // the same object.
  if (ds_ && vazio_ && modeloVazio_ == &modelo) {
    // Its rows (and a row left unposted or unapplied) dropped unlogged.
    ds_->EmptyDataSet();
    ds_->MergeChangeLog();
    ds_->First();
    AoAbrir();
    return;
  }
  ds_ = pl::CloneCDS(modelo, false);
  ds_->SetName(ClassName());
  ds_->MergeChangeLog();
  ds_->SetnLogChanges(true);
  ds_->First();
  vazio_ = true;
  modeloVazio_ = &modelo;
  AoAbrir();
}

pl::TnClientDataSet& TnMoxDMTabelaImportacao::cdsPrincipal() {
  if (!ds_) throw pl::Exception(ClassName() + ": o módulo não foi aberto.");
  return *ds_;
}

void TnMoxDMTabelaImportacao::Post() {
  pl::TnClientDataSet& ds = cdsPrincipal();
  // Just new rows get defaults; an edited row is posted with what it holds.
  if (ds.State() == pl::TDataSetState::dsInsert) PreencherNovaLinha(ds);
  ds.Post();
}

int TnMoxDMTabelaImportacao::ApplyUpdates(int maxErros) {
  pl::TnClientDataSet& ds = cdsPrincipal();
  // A row still being filled in would be missing from the change log, so it is posted first, with
  // its defaults if it is new.
  if (ds.State() == pl::TDataSetState::dsEdit || ds.State() == pl::TDataSetState::dsInsert) Post();
  const std::vector<pl::TRowChange> mudancas = ds.GetChanges();
  if (mudancas.empty()) return 0;
  std::vector<int> chave;
  for (const std::string& n : pl::StrToStrArray(chave_, ";"))
    if (const pl::TField* f = ds.FindField(n)) chave.push_back(f->Index());
  auto comando = [&](const pl::TRowChange& m) {
    const int operacao = m.kind == pl::TRowChange::Inserted   ? pl::nsqlInsert
                         : m.kind == pl::TRowChange::Modified ? pl::nsqlUpdate
                                                              : pl::nsqlDelete;
    if (operacao == pl::nsqlInsert) {
      // The generator's insert (the columns given, :V1... in their order)
      // written straight, with the values by position: no parameter list
      // searched by name for each of a wide row's columns.
      std::string colunas, marcas;
      std::vector<pl::Variant> valores;
      for (int i = 0; i < ds.FieldCount(); ++i) {
        const pl::Variant& v = m.newValues[static_cast<std::size_t>(i)];
        // Null columns are left out, so the database applies its own default to them. Values A,
        // null and C give two columns with the marks :V1 and :V2, as the number comes from the
        // values kept and not from the field position.
        if (v.IsClear()) continue;
        const std::string& nome = ds.Fields(i)->FieldName();
        valores.push_back(pl::ConverterValorParaCampo(v, pl::ftUnknown, nome));
        colunas += (colunas.empty() ? "" : ", ") + nome;
        marcas += (marcas.empty() ? ":V" : ", :V") + std::to_string(valores.size());
      }
      if (valores.empty()) return;
      // Inside a caller's TAdiamentoGravacao scope the row may wait for the
      // next round trip (its failure raises there); elsewhere it runs now.
      pl::ExecutarSQLLote("INSERT INTO " + tabela_ + " (" + colunas + ") VALUES (" + marcas + ")", {valores},
                          nullptr, true);
      return;
    }
    auto g = pl::TnSQLGenerator::New(tabela_, operacao);
    bool algum = operacao == pl::nsqlDelete;
    for (int i = 0; i < ds.FieldCount() && operacao != pl::nsqlDelete; ++i) {
      const pl::Variant& v = m.newValues[static_cast<std::size_t>(i)];
      // An update names the changed columns alone; when none differs no statement is run.
      if (operacao == pl::nsqlInsert ? v.IsClear() : Iguais(m.oldValues[static_cast<std::size_t>(i)], v)) continue;
      g->AddField(ds.Fields(i)->FieldName(), v);
      algum = true;
    }
    if (!algum) return;
    // The stored row is found by its old key values, so a change to a key column still reaches it.
    if (operacao != pl::nsqlInsert)
      for (int i : chave) g->AddWhere(ds.Fields(i)->FieldName(), m.oldValues[static_cast<std::size_t>(i)]);
    g->Executar();
  };
  // The flag needs an open transaction of the caller; without one the rows take the path below,
  // with a save point each.
  if (tudoOuNada_ && pl::nDMConexao() && pl::nDMConexao()->InTransaction(1)) {
    // In the caller's transaction, which its save point or rollback undoes
    // on a failure (a level of our own would drop the whole nest).
    for (const auto tipo : {pl::TRowChange::Deleted, pl::TRowChange::Modified, pl::TRowChange::Inserted})
      for (const pl::TRowChange& m : mudancas)
        if (m.kind == tipo) comando(m);
    ds.MergeChangeLog();
    return 0;
  }
  pl::TTransacao t(pl::nDMConexao(), 1);
  int erros = 0;
  // Removals first, so that a key taken off and added again is written.
  for (const auto tipo : {pl::TRowChange::Deleted, pl::TRowChange::Modified, pl::TRowChange::Inserted})
    for (const pl::TRowChange& m : mudancas) {
      if (m.kind != tipo) continue;
      pl::TSavePoint ponto(pl::nDMConexao());
      try {
        comando(m);
        ponto.Liberar();
      } catch (const std::exception& e) {
        ponto.Desfazer();
        ultimoErro_ = e.what();
        // With a limit of 2 the first two failures are undone and counted and the third is raised
        // again, which leaves before the commit; a negative limit keeps going to the last row.
        if (++erros > maxErros && maxErros >= 0) throw;
      }
    }
  t.Commit();
  if (erros == 0) ds.MergeChangeLog();
  return erros;
}

// --- the modules ---------------------------------------------------------------------------

TnMoxDMCargo::TnMoxDMCargo() : TnMoxDMTabelaImportacao("CARGO", {}, "CODIGOCARGO") {}

void TnMoxDMCargo::PreencherNovaLinha(pl::TnClientDataSet& ds) {
  pl::TField* codigo = ds.FieldByName("CODIGOCARGO");
  if (!codigo->IsNull() && codigo->AsInteger() > 0) return;
  // The next code after the stored jobs and the ones posted and not applied yet.
  int proximo = pl::ExecutarSQL("SELECT COALESCE(MAX(CODIGOCARGO), 0) + 1 FROM CARGO")->Fields(0)->AsInteger();
  // With 40 as the greatest stored code the query gives 41; a logged insert that already holds 41
  // moves the new job to 42.
  for (const pl::TRowChange& m : ds.GetChanges())
    if (m.kind == pl::TRowChange::Inserted) {
      const pl::Variant& v = m.newValues[static_cast<std::size_t>(codigo->Index())];
      if (!v.IsClear() && v.AsInteger() >= proximo) proximo = v.AsInteger() + 1;
    }
  codigo->SetAsInteger(proximo);
}

TnMoxDMEventoHistorico::TnMoxDMEventoHistorico()
    : TnMoxDMTabelaImportacao("EVENTO",
                              {"CODIGOEVENTO", "DESCREVENTO", "CODIGOEVENTOESOCIAL", "TIPOEVENTO", "INCIDESOCIALCP",
                               "INCIDESOCIALIRRF", "INCIDESOCIALFGTS", "CODINCPISPASEP"},
                              "CODIGOEVENTO") {}

TnmoxDMImpXmlCargoRelac::TnmoxDMImpXmlCargoRelac()
    : TnMoxDMTabelaImportacao("IMPXMLCARGORELAC", {}, "CODIGOEMPRESA;SEQ") {}

TnMoxDMImpCargoRascunho::TnMoxDMImpCargoRascunho()
    : TnMoxDMTabelaImportacao("IMPCARGORASCUNHO", {}, "CODIGOCARGORASCUNHO") {}

TnmoxDMImpXMLRubricaRelac::TnmoxDMImpXMLRubricaRelac()
    : TnMoxDMTabelaImportacao("IMPXMLRUBRICARELAC", {}, "CODIGOEMPRESA;CODRUBR") {}

// --- creation by name ----------------------------------------------------------------------

TnDMImportacaoCriado::TnDMImportacaoCriado(std::string_view classe) {
  componente_ = pl::CriarDMNovo(classe);
  dm = dynamic_cast<TnMoxDMTabelaImportacao*>(componente_);
  // The destructor does not run when a constructor throws, so a component of the wrong class is
  // destroyed here before the error is raised.
  if (!dm) {
    pl::DestruirDMDefinitivo(componente_);
    throw pl::Exception("A classe \"" + std::string(classe) + "\" não é do tipo esperado.");
  }
}

TnDMImportacaoCriado::~TnDMImportacaoCriado() {
  if (componente_) pl::DestruirDMDefinitivo(componente_);
}

PL_REGISTER_CLASS(TnMoxDMCargo);
PL_REGISTER_CLASS(TnMoxDMEventoHistorico);
PL_REGISTER_CLASS(TnmoxDMImpXmlCargoRelac);
PL_REGISTER_CLASS(TnMoxDMImpCargoRascunho);
PL_REGISTER_CLASS(TnmoxDMImpXMLRubricaRelac);

}  // namespace staffdesk
