/*
 * Computes the employer contributions of a competence and records them: it replaces the stored
 * calculation bases, derives the charges from them, rounds them and carries the totals to the tax
 * rows and the third-party services. TCalculoPatronal drives a run: it settles the competence,
 * narrows the companies, stops on events lacking an incidence, then makes the main pass and one
 * more pass per contract with several links. TBaseCalculo handles the bases step and hands its row
 * lists back, because the charges step reads those same lists. The selection fields are shared
 * state that validation and the later passes overwrite, so the order of calls matters.
 */
#include "wagecore/employercontributions/nMoxOCalculoPatronal.h"

#include <cmath>
#include <set>
#include <vector>

#include "platform/core/Config.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Enums.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/Format.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/db/builders/BlockCommand.h"
#include "platform/ui/Aviso.h"
#include "platform/ui/Progresso.h"
#include "wagebase/shared-rules/nSingletonCursorCfgEmpresaMox.h"
#include "wagecore/employercontributions/EncargosDesatualizados.h"
#include "wagecore/employercontributions/nMoxOCalculoPatronalArredondamento.h"
#include "wagecore/employercontributions/nMoxOCalculoPatronalEncargo.h"
#include "wagecore/employercontributions/nMoxOCalculoPatronalImpostoCalculo.h"
#include "wagecore/employercontributions/nMoxOCalculoPatronalTerceiroServico.h"
#include "wagecore/employercontributions/nMoxSQLCalculoPatronaleSocial.h"

using pl::TnClientDataSet;
using pl::Variant;
using Sql = TnMoxSQLCalculoPatronaleSocial;

namespace {

// Binds the value as a date; a TDateTime handed over directly would be a plain number.
Variant Data(pl::TDateTime d) { return Variant::FromDate(d); }

// Text form of a key value: dates as whole days, so stored and new rows
// give the same text.
std::string TextoChave(const pl::TField& f) {
  // A null and an empty text give the same key part.
  if (f.IsNull()) return "";
  const pl::TFieldType t = f.DataType();
  // The time of day is dropped by the floor: 45413.0 and 45413.75 both become "45413". Without it
  // a row stamped with a time would get a key of its own and its numbering would start again at 1.
  if (t == pl::ftDate || t == pl::ftDateTime || t == pl::ftTimeStamp)
    return std::to_string(static_cast<long long>(std::floor(f.AsDateTime())));
  return pl::Trim(f.AsString());
}

// Joins the text of the given fields with "-". Two rows share a sequence exactly when these texts
// are equal, so stored and new rows have to be keyed with the same field list in the same order.
std::string Chave(const TnClientDataSet& ds, std::initializer_list<const char*> campos) {
  std::string r;
  for (const char* c : campos) {
    if (!r.empty()) r += '-';
    r += TextoChave(*ds.FieldByName(c));
  }
  return r;
}

// Identifies a group of employee bases that is numbered together by SEQ. Cost centre, CODIGOOUTEMP
// and CODIGOPROFTIPOAULA are left out: rows that differ just in those get successive numbers under
// one key.
const std::initializer_list<const char*> kChaveNormal = {
    "CODIGOGRUPOIMPOSTO", "COMPETPERAPUR", "CODIGOEMPRESA", "CODIGOPERCALCULO",
    "CODIGOFUNCCONTR",    "CATEGESOCIAL",  "INCIDESOCIAL",  "INDAPURACAO"};
// The termination key has COMPLEMENTAR in place of the calculation period and leaves out
// INDAPURACAO, so two termination rows that differ only in INDAPURACAO take successive numbers
// instead of both being 1.
const std::initializer_list<const char*> kChaveRescisao = {
    "CODIGOGRUPOIMPOSTO", "COMPETPERAPUR", "CODIGOEMPRESA", "COMPLEMENTAR",
    "CODIGOFUNCCONTR",    "CATEGESOCIAL",  "INCIDESOCIAL"};

// Appends the rows of a query to a list, creating the list from the first.
void Acrescentar(std::unique_ptr<TnClientDataSet>& lista, TnClientDataSet& q) {
  // The first query creates the list even when it has no rows, so the list then exists with its
  // columns and a later company can append to it. A null list therefore means that no query was
  // run at all.
  if (!lista) {
    lista = pl::CopyDataCDS(q);
    return;
  }
  if (q.IsEmpty()) return;
  lista->DisableControls();
  const int n = q.FieldCount();
  for (q.First(); !q.Eof(); q.Next()) {
    lista->Append();
    // Values are copied by position, not by name. Queries that feed one list must return the same
    // columns in the same order, which includes the variants with and without PIS in
    // CarregarBasesCalcNormal.
    for (int i = 0; i < n; ++i) lista->Fields(i)->SetValue(q.Fields(i)->AsVariant());
    lista->Post();
  }
  lista->EnableControls();
}

// An optional code: empty instead of 0.
Variant Opcional(const pl::TField& f) {
  // These columns are optional references: a 0 stands for "none" and is stored as null.
  if (f.IsNull() || f.AsLargeInt() == 0) return Variant::Null();
  return Variant(static_cast<long long>(f.AsLargeInt()));
}

// Empties the optional codes that read 0 in the list's current row.
void EsvaziarZeros(TnClientDataSet& ds, std::initializer_list<const char*> campos) {
  // A first pass looks for a zero so that a row without one is never put in edit. The change is
  // made in the list itself, beyond what the insert needs, because the charges step later reads
  // the employee and third-party lists and should find the same empty codes that were stored.
  bool editar = false;
  for (const char* c : campos) {
    const pl::TField* f = ds.FieldByName(c);
    if (!f->IsNull() && f->AsLargeInt() == 0) editar = true;
  }
  if (!editar) return;
  if (ds.State() != pl::TDataSetState::dsEdit && ds.State() != pl::TDataSetState::dsInsert) ds.Edit();
  for (const char* c : campos) {
    pl::TField* f = ds.FieldByName(c);
    if (!f->IsNull() && f->AsLargeInt() == 0) f->Clear();
  }
  ds.Post();
}

// The insert text with its holes turned into bound parameters :V0, :V1 ...
std::string TextoInsert(const std::string& texto, int lugares) {
  std::vector<Variant> marcas;
  // With lugares = 3 the holes become :V0, :V1 and :V2. The number has to agree with the holes of
  // the text and with the values given to AddCommand: 16 for employees, 14 for third parties and
  // 15 for terminations.
  for (int i = 0; i < lugares; ++i) marcas.emplace_back(":V" + std::to_string(i));
  return pl::Format(texto, marcas);
}

// Origin code written as the last value of each base row, marking it as produced by the system.
int OrigemSistema() { return pl::TnOrigemDadoEnum::EnumToValue(pl::TnOrigemDado::nodSistema); }

// The person whose rows a recording step is sending: the step sends each
// person's rows on their own, so that a database failure names who it was.
struct TPessoaGravada {
  const char* Tipo;  // "contrato" or "terceiro"
  // Zeros mean that no person has been announced yet; the error text then leaves the person out.
  int Empresa = 0;
  int Codigo = 0;
};

// Runs a recording step in transaction 1, with its statements in a block.
// `preencher` calls `proximo(empresa, codigo)` before the rows of each
// person. A database failure is said in Portuguese with the person and
// what was being recorded, the engine's text as detail.
template <class F>
void Gravar(const char* oque, const char* tipoPessoa, F&& preencher) {
  // Takes the whole step as a unit: either the rows of each person are sent and transaction 1 is
  // committed, or it is rolled back and the exception goes on to the caller.
  pl::TnDMConexao* con = pl::nDMConexao();
  con->StartTransaction(1);
  pl::TAutoExecBlockCommand bloco(con, con->PegarTipoCon());
  TPessoaGravada pessoa{tipoPessoa};
  auto proximo = [&](int empresa, int codigo) {
    // Rows of the same person keep gathering in the block. With contracts 10, 10, 12 the block is
    // sent when 12 is announced, and the final ExecuteBlock sends the rows of 12. Rows not sorted
    // by person still work, with more sends.
    if (empresa == pessoa.Empresa && codigo == pessoa.Codigo) return;
    // The pending rows belong to the previous person, so they are sent before the new codes are
    // noted. Were the codes changed first, a failure in the rows of contract 10 would be reported
    // as contract 12.
    bloco.ExecuteBlock();
    pessoa.Empresa = empresa;
    pessoa.Codigo = codigo;
  };
  try {
    preencher(bloco, proximo);
    // Sends the rows of the last person, which no further call of `proximo` would send.
    bloco.ExecuteBlock();
  } catch (const pl::EDatabaseError& e) {
    // The statements still queued are dropped before the rollback, so that none of the failed step
    // stays in the block when it goes out of scope.
    bloco.LimparCommands();
    con->RollBack(1);
    std::string frase = std::string("Erro do banco de dados ao gravar ") + oque + " do cálculo patronal do eSocial";
    if (pessoa.Codigo != 0)
      frase += " (empresa " + std::to_string(pessoa.Empresa) + ", " + pessoa.Tipo + " " + std::to_string(pessoa.Codigo) + ")";
    // The type, code and SQL state of the original error are kept, so callers that decide by them
    // still can; only the text changes.
    throw pl::EDatabaseError(pl::FraseErroBanco(frase, e.what()), e.Tipo(), e.Codigo(), e.SQLState());
  } catch (...) {
    // Failures other than database errors get the same cleanup but keep their own message.
    bloco.LimparCommands();
    con->RollBack(1);
    throw;
  }
  con->Commit(1);
}

}  // namespace

// ============================================================== TBaseCalculo

TBaseCalculo::TBaseCalculo() = default;
TBaseCalculo::~TBaseCalculo() = default;

// Removes the time but does not move to the first day of the month, so Compet must already hold
// the date by which the competence is stored. Together with FimCompet it gives the window of the
// queries: 01/05 to the end of 31/05 for a Compet of 01/05.
pl::TDateTime TBaseCalculo::DataCompet() const { return pl::DateOf(Compet); }
pl::TDateTime TBaseCalculo::FimCompet() const { return pl::EndOfTheMonth(Compet); }

// Progress is optional: without a progress object, these two helpers do nothing and the
// calculation runs the same.
void TBaseCalculo::Parcial(long long total, std::string_view texto) {
  if (FProgresso) FProgresso->ConfigurarProgressoParcial(total, texto);
}

void TBaseCalculo::IncParcial(std::string_view texto) {
  if (!FProgresso) return;
  // An empty text leaves the text shown before and just advances the bar.
  if (!texto.empty()) FProgresso->SetTextoParcial(texto);
  FProgresso->IncProgressoParcial(1);
}

// Builds a bare condition on the company code, as callers put it directly after WHERE; `alias`
// brings its own dot, as in "PC.".
std::string TBaseCalculo::ListaEmpresas(std::string_view alias, std::string_view empresas) {
  const std::string lista = pl::Trim(empresas);
  // An empty list must select no company. Without this condition the statement would have no valid
  // restriction where one is expected.
  if (lista.empty()) return "1 = 0";
  return pl::FilterInterval(std::string(alias) + "CODIGOEMPRESA", lista, pl::tiNumeric, 0, false);
}

// Loading comes first and also deletes the stored rows that are about to be replaced; inserting
// follows. Both happen inside one transaction, and an exception leaves before Commit is reached.
void TBaseCalculo::ExecutarCalculo() {
  pl::TTransacao transacao;
  FSequenciaBaseCalc.clear();
  try {
    CarregarCursores();
    GerarBasesCalculo();
  } catch (...) {
    DestruirCursores();
    throw;
  }
  // Frees the incidence cursors and the numbering. The employee and third-party base lists stay,
  // since the owner of this object takes them for the charges step.
  DestruirCursores();
  transacao.Commit();
}

// Replaces the termination bases of one complement alone, without touching the monthly bases.
// Empresas holds a single company code here; a text that is no number becomes 0. Numbering starts
// again from an empty map.
void TBaseCalculo::GravarBasesDoComplemento(int complementar) {
  pl::TTransacao transacao;
  FSequenciaBaseCalc.clear();
  FCDSBaseCalcRescisao.reset();
  const int empresa = pl::StrToIntDef(pl::Trim(Empresas), 0);
  const std::string contratos = pl::FilterInterval("CODIGOFUNCCONTR", pl::Trim(Funcs));
  // Of every competence: a dismissal moved leaves none in its old one.
  for (const char* tabela : {"CALCULORESCISAOESOCIAL", "CALCULORESCISAOENCARGOS"})
    pl::ExecutarSQLDireto(
        std::string("DELETE FROM ") + tabela + " WHERE CODIGOEMPRESA = :E AND COMPLEMENTAR = :K" + contratos,
        Variant{Variant(empresa), Variant(complementar)});
  // The deletion above happens regardless of this setting, so with the setting off for the
  // competence the old rows of the complement are gone and no new ones are written.
  if (pl::nConfig().GetHabilitaFGTSDigitalRescisao(Compet)) {
    // Uses the same selection as the monthly load, narrowed to this complement, so the query that
    // serves whole companies there serves a single termination here.
    const std::string filtro = Sql::GetFiltro(Estabs, Organogramas, Sindicatos, Funcs, TiposContrs) +
                               " AND SQL.COMPLEMENTAR = " + std::to_string(complementar);
    auto q = pl::ExecutarSQL(pl::Format(Sql::GetSQLBasesCalcRescisao(), {filtro}),
                             Variant{Variant(empresa), Data(DataCompet()), Data(FimCompet())});
    Acrescentar(FCDSBaseCalcRescisao, *q);
    InserirBaseCalcRescisao();
  }
  FCDSBaseCalcRescisao.reset();
  transacao.Commit();
}

// Each incidence cursor names the companies to go through and must be loaded before its bases.
// CarregarBaseCalcRescisao also reads the employee incidence, so it cannot move ahead of
// CarregarIncidenciaNormal.
void TBaseCalculo::CarregarCursores() {
  CarregarIncidenciaNormal();
  CarregarBasesCalcNormal();
  CarregarIncidenciaTerceiro();
  CarregarBasesCalcTerceiro();
  if (pl::nConfig().GetHabilitaFGTSDigitalRescisao(Compet)) CarregarBaseCalcRescisao();
}

void TBaseCalculo::CarregarIncidenciaNormal() {
  // With employees switched off the cursor stays null, which the later employee steps take as
  // nothing to do.
  if (!CalcularFuncionarios) return;
  FCDSIncidenciaNormal = pl::ExecutarSQL(pl::Format(Sql::GetSQLIncidencia(false), {ListaEmpresas("PC.", Empresas)}),
                                         Data(DataCompet()));
}

void TBaseCalculo::CarregarIncidenciaTerceiro() {
  if (!CalcularTerceiros) return;
  FCDSIncidenciaTerceiro = pl::ExecutarSQL(pl::Format(Sql::GetSQLIncidencia(true), {ListaEmpresas("TS.", Empresas)}),
                                           Data(DataCompet()));
}

// Tells whether the company pays PIS on the payroll, by the configuration in force at the end of
// the competence. A company without a configuration counts as not paying.
bool TBaseCalculo::EmpresaRecolhePis(int empresa) {
  auto q = pl::ExecutarSQL(pl::Format(Sql::GetSQLESocialCFG(), {"A.CODIGOEMPRESA=" + std::to_string(empresa)}),
                           Data(FimCompet()));
  return !q->IsEmpty() && q->FieldByName("INDTRIBFOLHAPIS")->AsInteger() == 1;
}

void TBaseCalculo::CarregarBasesCalcNormal() {
  if (!CalcularFuncionarios || !FCDSIncidenciaNormal) return;
  // The same filter goes into the deletes and the select. If they differed, rows would be deleted
  // without being calculated again, or calculated again beside the old ones.
  const std::string filtro = Sql::GetFiltro(Estabs, Organogramas, Sindicatos, Funcs, TiposContrs);
  Parcial(FCDSIncidenciaNormal->RecordCount(), "Limpando Valores");
  // Both texts are prepared once; which of them applies is decided per company inside the loop.
  const std::string textoCom = pl::Format(Sql::GetSQLBasesCalc(false, true), {filtro});
  const std::string textoSem = pl::Format(Sql::GetSQLBasesCalc(false, false), {filtro});
  for (FCDSIncidenciaNormal->First(); !FCDSIncidenciaNormal->Eof(); FCDSIncidenciaNormal->Next()) {
    const int empresa = FCDSIncidenciaNormal->FieldByName("CODIGOEMPRESA")->AsInteger();
    const Variant valores{Variant(empresa), Data(DataCompet()), Data(FimCompet())};
    // Bases and charges are both cleared here, ahead of the query and well before
    // CarregarSequenciaCalcNormal, so numbers of deleted rows are not counted. Rows outside the
    // selection remain and keep theirs.
    for (const char* tabela : {"CALCULOESOCIAL", "CALCULOENCARGOS"})
      pl::ExecutarSQLDireto(pl::Format(Sql::GetSqlDelete(tabela, false, false), {filtro}), valores);
    IncParcial("Buscando Base de Cálculo");
    const bool pis = EmpresaRecolhePis(empresa);
    // The order of the values differs from the deletes: start, company, end here against company,
    // start, end there. It follows the parameters of each text.
    auto q = pl::ExecutarSQL(pis ? textoCom : textoSem, Variant{Data(DataCompet()), Variant(empresa), Data(FimCompet())});
    Acrescentar(CDSBaseCalcNormal, *q);
  }
}

void TBaseCalculo::CarregarBaseCalcRescisao() {
  if (!CalcularFuncionarios || !FCDSIncidenciaNormal) return;
  const std::string filtro = Sql::GetFiltro(Estabs, Organogramas, Sindicatos, Funcs, TiposContrs);
  const std::string texto = pl::Format(Sql::GetSQLBasesCalcRescisao(), {filtro});
  // The companies of the month's payroll and those with terminations in the
  // window: a termination calculated before its month's payroll has its
  // bases too.
  std::set<int> empresas;
  // A set, because the two sources overlap: payroll companies 1 and 3 with termination companies 3
  // and 5 give 1, 3, 5.
  for (FCDSIncidenciaNormal->First(); !FCDSIncidenciaNormal->Eof(); FCDSIncidenciaNormal->Next())
    empresas.insert(FCDSIncidenciaNormal->FieldByName("CODIGOEMPRESA")->AsInteger());
  auto rescisoes = pl::ExecutarSQL(pl::Format(Sql::GetSQLEmpresasRescisao(), {ListaEmpresas("R.", Empresas)}),
                                   Variant{Data(DataCompet()), Data(FimCompet())});
  for (rescisoes->First(); !rescisoes->Eof(); rescisoes->Next())
    empresas.insert(rescisoes->FieldByName("CODIGOEMPRESA")->AsInteger());
  Parcial(static_cast<int>(empresas.size()), "Limpando Valores Rescisão");
  // Each company comes up once. A second turn for the same company would append its rows to the
  // list again and record them twice.
  for (const int empresa : empresas) {
    const Variant valores{Variant(empresa), Data(DataCompet()), Data(FimCompet())};
    for (const char* tabela : {"CALCULORESCISAOESOCIAL", "CALCULORESCISAOENCARGOS"})
      pl::ExecutarSQLDireto(pl::Format(Sql::GetSqlDelete(tabela, false, true), {filtro}), valores);
    IncParcial("Buscando Base de Cálculo Rescisão");
    // Here the deletes and the query take their values in the same order, so one set of values
    // serves both.
    auto q = pl::ExecutarSQL(texto, valores);
    Acrescentar(FCDSBaseCalcRescisao, *q);
  }
}

void TBaseCalculo::CarregarBasesCalcTerceiro() {
  if (!CalcularTerceiros || !FCDSIncidenciaTerceiro) return;
  // Third parties are filtered by establishment and organogram alone. The other selections concern
  // contracts, and ExecutarCalculoPatronal switches third parties off when one of them is filled.
  std::string filtro;
  if (!pl::Trim(Estabs).empty()) filtro += pl::FilterInterval("TP.CodigoEstab", pl::Trim(Estabs), pl::tiNumeric, 0, true);
  if (!pl::Trim(Organogramas).empty())
    filtro += pl::FilterInterval("TP.ClassifOrgan", pl::Trim(Organogramas), pl::tiString, 0, true);
  const std::string texto = pl::Format(Sql::GetSQLBasesCalc(true, false), {filtro});
  for (FCDSIncidenciaTerceiro->First(); !FCDSIncidenciaTerceiro->Eof(); FCDSIncidenciaTerceiro->Next()) {
    const int empresa = FCDSIncidenciaTerceiro->FieldByName("CODIGOEMPRESA")->AsInteger();
    const Variant valores{Variant(empresa), Data(DataCompet()), Data(FimCompet())};
    for (const char* tabela : {"TERCEIROPGTOESOCIAL", "TERCEIROPGTOENCARGOS"})
      pl::ExecutarSQLDireto(pl::Format(Sql::GetSqlDelete(tabela, true, false), {filtro}), valores);
    // Runs by company alone, without the selection filter, after the filtered deletes of this
    // company.
    pl::ExecutarSQLDireto(Sql::GetSQLDeleteEncargosTerceiroOrfaos(), Variant(empresa));
    auto q = pl::ExecutarSQL(texto, Variant{Variant(empresa), Data(DataCompet())});
    Acrescentar(CDSBaseCalcTerceiro, *q);
  }
}

// The stored sequences have to be read before the employee rows are inserted, as those continue
// from them. Third-party rows bring SEQ from their query, and termination rows are numbered from 1
// under their own keys.
void TBaseCalculo::GerarBasesCalculo() {
  CarregarSequenciaCalcNormal();
  InserirBaseCalcNormal();
  InserirBaseCalcTerceiro();
  InserirBaseCalcRescisao();
}

void TBaseCalculo::CarregarSequenciaCalcNormal() {
  if (!CalcularFuncionarios) return;
  FSequenciaBaseCalc.clear();
  if (!FCDSIncidenciaNormal) return;
  for (FCDSIncidenciaNormal->First(); !FCDSIncidenciaNormal->Eof(); FCDSIncidenciaNormal->Next()) {
    const int empresa = FCDSIncidenciaNormal->FieldByName("CODIGOEMPRESA")->AsInteger();
    // Reads the numbers still in use after the deletes of the loading step. They belong to rows
    // outside the selection that share a key with rows about to be inserted.
    auto q = pl::ExecutarSQL(Sql::GetSQLSeqBasesCalc(false), Variant{Variant(empresa), Data(DataCompet())});
    for (q->First(); !q->Eof(); q->Next()) FSequenciaBaseCalc[Chave(*q, kChaveNormal)] = q->FieldByName("SEQ")->AsInteger();
  }
}

int TBaseCalculo::PegarSequenciaBaseCalc(const std::string& chave) {
  // An unknown key is created with 0, so its first row gets 1 and the next 2. A key loaded with 3
  // goes on with 4. Each call uses up a number, so it must be called once per row.
  int& seq = FSequenciaBaseCalc[chave];
  return ++seq;
}

// Records the employee bases gathered from all companies. Does nothing when no list was loaded, as
// when employees are switched off.
void TBaseCalculo::InserirBaseCalcNormal() {
  if (!CalcularFuncionarios || !CDSBaseCalcNormal) return;
  TnClientDataSet& ds = *CDSBaseCalcNormal;
  const std::string texto = TextoInsert(Sql::GetSQLInsertBaseCalc(false), 16);
  const int usuario = pl::nDMConexao()->CodigoUsuario();
  Gravar("as bases dos funcionários", "contrato", [&](pl::TBlockCommand& bloco, auto&& proximo) {
    Parcial(ds.RecordCount(), "Inserindo Base de Cálculo Funcionários");
    for (ds.First(); !ds.Eof(); ds.Next()) {
      // Must come before AddCommand, so that the row is queued under its own person.
      proximo(ds.FieldByName("CODIGOEMPRESA")->AsInteger(), ds.FieldByName("CODIGOFUNCCONTR")->AsInteger());
      const int seq = PegarSequenciaBaseCalc(Chave(ds, kChaveNormal));
      // The codes cleared here are not part of the key, so the number drawn above is unaffected.
      EsvaziarZeros(ds, {"CODIGOCENTROCUSTO", "CODIGOOUTEMP", "CODIGOPROFTIPOAULA"});
      // The values follow the positions :V0 to :V15 of the insert text; one added or moved here
      // has to be matched there and in the count given to TextoInsert.
      bloco.AddCommand(texto, Variant{Variant(pl::Trim(ds.FieldByName("CODIGOGRUPOIMPOSTO")->AsString())),
                                      Data(pl::DateOf(ds.FieldByName("COMPETPERAPUR")->AsDateTime())),
                                      Variant(ds.FieldByName("CODIGOEMPRESA")->AsInteger()),
                                      Variant(ds.FieldByName("CODIGOPERCALCULO")->AsInteger()),
                                      Variant(ds.FieldByName("CODIGOFUNCCONTR")->AsInteger()),
                                      Variant(ds.FieldByName("CATEGESOCIAL")->AsInteger()),
                                      Variant(ds.FieldByName("INCIDESOCIAL")->AsInteger()),
                                      Variant(ds.FieldByName("INDAPURACAO")->AsInteger()),
                                      Variant(seq),
                                      Opcional(*ds.FieldByName("CODIGOCENTROCUSTO")),
                                      Opcional(*ds.FieldByName("CODIGOOUTEMP")),
                                      Opcional(*ds.FieldByName("CODIGOPROFTIPOAULA")),
                                      Variant(ds.FieldByName("VALOR")->AsFloat()),
                                      Variant(usuario),
                                      Data(pl::Now()),
                                      Variant(OrigemSistema())});
      IncParcial();
    }
  });
  // Counted after Gravar has returned, so a step that failed and was rolled back adds nothing to
  // the total reported.
  Gravadas += ds.RecordCount();
}

// Works like the employee insert, with the person being CODIGOTERC. There is no calculation period
// among the values, and SEQ is taken from the row instead of PegarSequenciaBaseCalc.
void TBaseCalculo::InserirBaseCalcTerceiro() {
  if (!CalcularTerceiros || !CDSBaseCalcTerceiro) return;
  TnClientDataSet& ds = *CDSBaseCalcTerceiro;
  const std::string texto = TextoInsert(Sql::GetSQLInsertBaseCalc(true), 14);
  const int usuario = pl::nDMConexao()->CodigoUsuario();
  Gravar("as bases dos terceiros", "terceiro", [&](pl::TBlockCommand& bloco, auto&& proximo) {
    Parcial(ds.RecordCount(), "Inserindo Base de Cálculo Terceiros");
    for (ds.First(); !ds.Eof(); ds.Next()) {
      proximo(ds.FieldByName("CODIGOEMPRESA")->AsInteger(), ds.FieldByName("CODIGOTERC")->AsInteger());
      EsvaziarZeros(ds, {"CODIGOCENTROCUSTO", "CODIGOOUTEMP"});
      bloco.AddCommand(texto, Variant{Variant(pl::Trim(ds.FieldByName("CODIGOGRUPOIMPOSTO")->AsString())),
                                      Data(pl::DateOf(ds.FieldByName("COMPETPERAPUR")->AsDateTime())),
                                      Variant(ds.FieldByName("CODIGOEMPRESA")->AsInteger()),
                                      Variant(ds.FieldByName("CODIGOTERC")->AsInteger()),
                                      Variant(ds.FieldByName("CATEGESOCIAL")->AsInteger()),
                                      Variant(ds.FieldByName("INCIDESOCIAL")->AsInteger()),
                                      Variant(ds.FieldByName("INDAPURACAO")->AsInteger()),
                                      Variant(ds.FieldByName("SEQ")->AsInteger()),
                                      Opcional(*ds.FieldByName("CODIGOCENTROCUSTO")),
                                      Opcional(*ds.FieldByName("CODIGOOUTEMP")),
                                      Variant(ds.FieldByName("VALOR")->AsFloat()),
                                      Variant(usuario),
                                      Data(pl::Now()),
                                      Variant(OrigemSistema())});
      IncParcial();
    }
  });
  Gravadas += ds.RecordCount();
}

// Also called by GravarBasesDoComplemento, with a list holding one complement. Here SEQ comes
// before INDAPURACAO in the values, the reverse of the employee insert.
void TBaseCalculo::InserirBaseCalcRescisao() {
  if (!CalcularFuncionarios || !FCDSBaseCalcRescisao) return;
  TnClientDataSet& ds = *FCDSBaseCalcRescisao;
  const std::string texto = TextoInsert(Sql::GetSQLInsertBaseCalcRescisao(), 15);
  const int usuario = pl::nDMConexao()->CodigoUsuario();
  Gravar("as bases de FGTS das rescisões", "contrato", [&](pl::TBlockCommand& bloco, auto&& proximo) {
    Parcial(ds.RecordCount(), "Inserindo Base de Cálculo Rescisão");
    for (ds.First(); !ds.Eof(); ds.Next()) {
      proximo(ds.FieldByName("CODIGOEMPRESA")->AsInteger(), ds.FieldByName("CODIGOFUNCCONTR")->AsInteger());
      const int seq = PegarSequenciaBaseCalc(Chave(ds, kChaveRescisao));
      EsvaziarZeros(ds, {"CODIGOCENTROCUSTO", "CODIGOOUTEMP", "CODIGOPROFTIPOAULA"});
      bloco.AddCommand(texto, Variant{Data(pl::DateOf(ds.FieldByName("COMPETPERAPUR")->AsDateTime())),
                                      Variant(ds.FieldByName("CODIGOEMPRESA")->AsInteger()),
                                      Variant(ds.FieldByName("COMPLEMENTAR")->AsInteger()),
                                      Variant(ds.FieldByName("CODIGOFUNCCONTR")->AsInteger()),
                                      Variant(ds.FieldByName("CATEGESOCIAL")->AsInteger()),
                                      Variant(ds.FieldByName("INCIDESOCIAL")->AsInteger()),
                                      Variant(seq),
                                      Variant(ds.FieldByName("INDAPURACAO")->AsInteger()),
                                      Opcional(*ds.FieldByName("CODIGOCENTROCUSTO")),
                                      Opcional(*ds.FieldByName("CODIGOOUTEMP")),
                                      Opcional(*ds.FieldByName("CODIGOPROFTIPOAULA")),
                                      Variant(ds.FieldByName("VALOR")->AsFloat()),
                                      Variant(usuario),
                                      Data(pl::Now()),
                                      Variant(OrigemSistema())});
      IncParcial();
    }
  });
  Gravadas += ds.RecordCount();
}

// Called on success and on failure. The base lists are left out on purpose of their later use:
// TCalculoPatronal moves them out after the run.
void TBaseCalculo::DestruirCursores() {
  FCDSIncidenciaNormal.reset();
  FCDSIncidenciaTerceiro.reset();
  FSequenciaBaseCalc.clear();
}

// ============================================================== TCalculoPatronal

TCalculoPatronal::TCalculoPatronal() = default;
TCalculoPatronal::~TCalculoPatronal() = default;

void TCalculoPatronal::ExecutarCalculo() {
  if (Aviso) Aviso->AddTituloMensagem("Geração Cálculo Patronal eSocial", 5);
  // May replace Compet, so it precedes everything that depends on the competence, such as the
  // choice of companies.
  PeriodoDissidioAvulso();
  // The totals are reset here and not in ExecutarCalculoPatronal, because that method runs several
  // times in one calculation and its counts add up.
  FBasesGravadas = FEncargosGravados = 0;
  // The screen asked for nothing else: what it did not do is a failure.
  const int falha = ExigirGravacao ? pl::ntMsgErro : pl::ntMsgInformacao;
  // Taken before ValidarEmpresa, which reduces Empresas to the companies that qualify and clears
  // the group. The message needs the original selection to give a reason for each company refused.
  const std::string selecionadas = pl::EmpresasGrupoCalculo(CodigoGrupoProc, Empresas, true);
  if (!ValidarEmpresa()) {
    if (Aviso)
      Aviso->AddMensagemFinal(
          falha, "A(s) empresa(s) selecionada(s) não tem configuração para o cálculo patronal em " +
                     pl::FormatDateTime("mm/yyyy", Compet) + ": " + SemConfiguracao(selecionadas) + ".");
    return;
  }
  // Stops ahead of the first delete, so the stored results of the competence remain untouched.
  if (EventosSemIncidencia()) return;
  // A copy for the final message: the pass for contracts with several links overwrites Empresas
  // with one company at a time.
  const std::string empresas = Empresas;
  ExecutarCalculoPatronal();
  ExecutarCalculoPatronalParaFuncMultiplosVinculos();
  // Without a notice object the result is simply not reported; the calculation itself is complete
  // at this point.
  if (!Aviso) return;
  const std::string compet = pl::FormatDateTime("mm/yyyy", Compet);
  const std::string nomes = pl::StringReplace(empresas, ";", ", ");
  if (FBasesGravadas == 0 && FEncargosGravados == 0) {
    const bool selecao = !pl::Trim(Estabs + Organogramas + Sindicatos + Funcs + TiposContrs).empty();
    Aviso->AddMensagemFinal(
        falha, "Cálculo Patronal eSocial de " + compet + ": nada gravado para a(s) empresa(s) " + nomes +
                   ", nenhum evento calculado na competência" +
                   (selecao ? " dos contratos selecionados" : "") +
                   " tem incidência do eSocial de contribuição previdenciária, FGTS ou PIS." +
                   (ExigirGravacao ? " Calcule antes os períodos da competência." : ""));
    return;
  }
  Aviso->AddMensagemFinal(pl::ntMsgInformacao,
                          "Cálculo Patronal eSocial Concluído: " + compet + ", empresa(s) " + nomes + ", " +
                              std::to_string(FBasesGravadas) + " base(s) e " +
                              std::to_string(FEncargosGravados) + " encargo(s) gravado(s).");
}

// Returns true when the run must stop. Without a notice object it still stops, but silently. Third
// parties alone do not need the check, as it concerns payroll events.
bool TCalculoPatronal::EventosSemIncidencia() {
  if (!CalcularFuncionarios) return false;
  // The leading :: is required: inside this method the plain name would find the method itself and
  // not the free function.
  const std::vector<TnEventoSemIncidencia> eventos = ::EventosSemIncidencia(Empresas, Funcs, Compet);
  if (eventos.empty()) return false;
  if (!Aviso) return true;
  const std::string compet = pl::FormatDateTime("mm/yyyy", Compet);
  for (const TnEventoSemIncidencia& e : eventos)
    Aviso->AddErro("O evento " + std::to_string(e.Codigo) + " (" + e.Descricao + ") tem valor calculado em " +
                   compet + " na(s) empresa(s) " + e.Empresas + " e o cadastro dele (EVENTO) não tem " +
                   e.Falta + (e.Faltas == 1 ? ": sem ela" : ": sem elas") +
                   " o valor dele ficaria fora das bases dos encargos, do FGTS e da DCTFWeb.");
  Aviso->AddMensagemFinal(pl::ntMsgErro,
                          "Cálculo Patronal eSocial de " + compet +
                              " não executado: informe no cadastro de cada evento acima o que falta e "
                              "rode o cálculo de novo. Ele não gravou nenhuma base nem encargo; os "
                              "encargos gravados antes para a competência continuam como estavam.");
  return true;
}

// Looks up the competence belonging to the calculation period. The company comes from the host
// variable gCodigoEmpresa and not from Empresas; when that is blank it counts as 0.
void TCalculoPatronal::PeriodoDissidioAvulso() {
  const int empresa = pl::StrToIntDef(pl::Trim(pl::PegarValorExternalVar("gCodigoEmpresa")), 0);
  auto q = pl::ExecutarSQL(Sql::GetSQLPeriodoCalculoComplementarDissidioAvulsa(),
                           Variant{Variant(CodigoPerCalculo), Variant(empresa)});
  // With no row found, the competence set by the caller stands.
  if (!q->IsEmpty()) Compet = q->FieldByName("COMPET")->AsDateTime();
}

// Turns group and selection into a plain company list and then keeps those that use this
// calculation. False means that none is left.
bool TCalculoPatronal::ValidarEmpresa() {
  Empresas = pl::EmpresasGrupoCalculo(CodigoGrupoProc, Empresas, true);
  // The group has been resolved into Empresas, so it is cleared and the narrowed list alone
  // decides from here on.
  CodigoGrupoProc = 0;
  return EmpresasUsamPatronal();
}

// Gives one reason per company that did not qualify, joined as "a empresa 1 ...; a empresa 3 ...".
// Companies meeting both conditions are skipped.
std::string TCalculoPatronal::SemConfiguracao(const std::string& empresas) const {
  std::string r;
  // The companies of the selection that exist, or have a payroll configuration.
  const std::string filtro = TBaseCalculo::ListaEmpresas("", empresas);
  // The filter stands in both halves, and UNION lists a company present in both tables once.
  const auto lista = pl::ExecutarSQL("SELECT CODIGOEMPRESA FROM EMPRESA WHERE " + filtro +
                                     " UNION SELECT CODIGOEMPRESA FROM CFGEMPRESAMOX WHERE " + filtro + " ORDER BY 1");
  for (lista->First(); !lista->Eof(); lista->Next()) {
    const int empresa = lista->Fields(0)->AsInteger();
    // The same two conditions as in EmpresasUsamPatronal; if one changes there, it has to change
    // here, or the reason given will not match the refusal.
    const bool esocial = !pl::ExecutarSQL(pl::Format(Sql::GetSQLESocialCFG(),
                                                     {"A.CODIGOEMPRESA = " + std::to_string(empresa)}),
                                          Data(pl::EndOfTheMonth(Compet)))
                              ->IsEmpty();
    const bool usa = TnSingletonCursorCfgEmpresaMox::UsarCalculoPatronaleSocial(empresa, pl::DateOf(Compet));
    if (esocial && usa) continue;
    auto cfg = pl::ExecutarSQL("SELECT COMPETOPCAOCALCPATRONAL FROM CFGEMPRESAMOX WHERE CODIGOEMPRESA = :E",
                               Variant(empresa));
    std::string motivo;
    // The option is examined before the eSocial configuration, so a company lacking both is told
    // about the option alone. For a competence of 05/2024 and an option dated 07/2024, the second
    // branch applies and names 07/2024.
    if (!usa && (cfg->IsEmpty() || cfg->Fields(0)->IsNull()))
      motivo = "não optou pelo cálculo patronal eSocial (CFGEMPRESAMOX.COMPETOPCAOCALCPATRONAL vazia)";
    else if (!usa && pl::DateOf(cfg->Fields(0)->AsDateTime()) > pl::DateOf(Compet))
      motivo = "optou pelo cálculo patronal eSocial a partir de " +
               pl::FormatDateTime("mm/yyyy", cfg->Fields(0)->AsDateTime()) +
               " (CFGEMPRESAMOX.COMPETOPCAOCALCPATRONAL)";
    else if (!esocial)
      motivo = "não tem a configuração do eSocial (ESOCIALCFG) em vigor na competência";
    else
      motivo = "não usa o cálculo patronal eSocial na competência";
    r += (r.empty() ? "a empresa " : "; a empresa ") + std::to_string(empresa) + " " + motivo;
  }
  return r.empty() ? "nenhuma empresa selecionada" : r;
}

bool TCalculoPatronal::EmpresasUsamPatronal() {
  // The configuration cursor is shared, so it is cleared to have the current options read for this
  // run.
  TnSingletonCursorCfgEmpresaMox::Limpar();
  auto q = pl::ExecutarSQL(pl::Format(Sql::GetSQLESocialCFG(), {TBaseCalculo::ListaEmpresas("A.", Empresas)}),
                           Data(pl::EndOfTheMonth(Compet)));
  // Emptied after the query has used it as its filter, then rebuilt. From "1;2;3" with company 2
  // not opting, "1;3" results.
  Empresas.clear();
  for (q->First(); !q->Eof(); q->Next()) {
    const int empresa = q->FieldByName("CODIGOEMPRESA")->AsInteger();
    if (!TnSingletonCursorCfgEmpresaMox::UsarCalculoPatronaleSocial(empresa, pl::DateOf(Compet))) continue;
    if (!Empresas.empty()) Empresas += ';';
    Empresas += std::to_string(empresa);
  }
  return !Empresas.empty();
}

// One full pass over the current selection fields. It is used for the main run and again for each
// contract with several links.
void TCalculoPatronal::ExecutarCalculoPatronal() {
  // A selection by union, contract or contract type is about employees, so third parties are left
  // out of the pass. The field itself is changed and stays false for later passes.
  if (!(CalcularTerceiros && pl::Trim(Sindicatos).empty() && pl::Trim(Funcs).empty() && pl::Trim(TiposContrs).empty()))
    CalcularTerceiros = false;
  FProgresso = pl::CriarProgresso();
  FProgresso->MostrarMultiplo();
  // This flag is global, so its former value is kept and put back on both exits; otherwise a
  // failed run would leave the setting changed for the rest of the program.
  const bool converte = pl::PodeOnSQLConverte();
  pl::SetPodeOnSQLConverte(false);
  try {
    // One transaction for the whole pass: a failing step leaves the results
    // of the earlier run as they were.
    pl::TTransacao transacao;
    FProgresso->ConfigurarProgressoTotal(5, "Gerando Bases de Calculo.");
    // The five steps depend on this order: charges need the bases, rounding works on recorded
    // charges, and both totals are taken from the rounded values.
    GerarBasesCalculo();
    FProgresso->IncProgressoTotal("Gerando Calculo Encargos");
    GerarCalculoEncargos();
    FProgresso->IncProgressoTotal("Arredondamento");
    ArredondarValoresImpostos();
    FProgresso->IncProgressoTotal("Atualizando ImpostoCalculo");
    AtualizarImpostoCalculo();
    FProgresso->IncProgressoTotal("Atualizando TerceiroPGTOServico");
    AtualizarTerceiroPGTOServico();
    FProgresso->IncProgressoTotal(0);
    transacao.Commit();
  } catch (...) {
    // The transaction was declared inside the try, so it has already been destroyed, uncommitted,
    // when this handler runs.
    pl::SetPodeOnSQLConverte(converte);
    DestruirCursores();
    FProgresso.reset();
    throw;
  }
  pl::SetPodeOnSQLConverte(converte);
  // The charges step holds plain pointers to these lists, so they are released only after all the
  // steps are over.
  DestruirCursores();
  FProgresso.reset();
}

void TCalculoPatronal::GerarBasesCalculo() {
  TBaseCalculo base;
  base.Compet = Compet;
  base.Empresas = Empresas;
  base.Estabs = Estabs;
  base.Organogramas = Organogramas;
  base.Sindicatos = Sindicatos;
  base.Funcs = Funcs;
  base.TiposContrs = TiposContrs;
  // The progress object stays owned by this class; the helper gets a plain pointer and lives only
  // within this method.
  base.FProgresso = FProgresso.get();
  base.CalcularTerceiros = CalcularTerceiros;
  base.CalcularFuncionarios = CalcularFuncionarios;
  base.ExecutarCalculo();
  FBasesGravadas += base.Gravadas;
  // The lists are moved out because `base` is destroyed on return. One stays null when its kind of
  // person was not calculated.
  FCDSBaseCalculoNormal = std::move(base.CDSBaseCalcNormal);
  FCDSBaseCalculoTerceiro = std::move(base.CDSBaseCalcTerceiro);
}

void TCalculoPatronal::GerarCalculoEncargos() {
  TCalculoEncargo encargo;
  encargo.Compet = Compet;
  encargo.Empresas = Empresas;
  // Borrowed pointers, either of which may be null when employees or third parties are switched
  // off. GerarBasesCalculo must have run in the same pass.
  encargo.CDSBaseCalcNormal = FCDSBaseCalculoNormal.get();
  encargo.CDSBaseCalcTerceiro = FCDSBaseCalculoTerceiro.get();
  encargo.Imposto = Imposto;
  encargo.Variacao = Variacao;
  encargo.Regra = Regra;
  encargo.Aviso = Aviso;
  encargo.FProgresso = FProgresso.get();
  encargo.CalcularTerceiros = CalcularTerceiros;
  encargo.CalcularFuncionarios = CalcularFuncionarios;
  encargo.GerarCalculoEncargo();
  FEncargosGravados += encargo.Gravados;
}

// Rounding is given companies and competence but none of the finer selections, so it can change
// rows of periods other than the current one. Those periods are collected for
// ExecutarAtualizacaoImpostoCalculo.
void TCalculoPatronal::ArredondarValoresImpostos() {
  TArredondamentoEncargos arredondamento;
  arredondamento.Compet = Compet;
  arredondamento.Empresas = Empresas;
  arredondamento.FProgresso = FProgresso.get();
  arredondamento.ArredondarValoresImpostos();
  FPeriodosArredondados.insert(arredondamento.PeriodosReescritos.begin(), arredondamento.PeriodosReescritos.end());
}

void TCalculoPatronal::AtualizarImpostoCalculo() {
  // Goes through a virtual step, so a derived class can choose which periods are updated without
  // repeating this condition.
  if (CalcularFuncionarios) ExecutarAtualizacaoImpostoCalculo();
}

void TCalculoPatronal::AtualizarTerceiroPGTOServico() {
  if (CalcularTerceiros) ExecutarAtualizacaoTerceiroPGTOServico();
}

void TCalculoPatronal::ExecutarAtualizacaoImpostoCalculo() {
  // First the current period for all companies of the pass.
  TImpostoCalculo totais;
  totais.Compet = Compet;
  totais.Empresas = Empresas;
  totais.CodigoPerCalculo = CodigoPerCalculo;
  totais.FProgresso = FProgresso.get();
  totais.ExecutarAtualizacao();
  // The cents the rounding moved on rows of the competence's other periods
  // (a group spans them): their tax rows follow too.
  for (const auto& [empresa, periodo] : FPeriodosArredondados) {
    // Already handled above for the whole list. With current period 7 and rounded pairs (1, 7) and
    // (1, 9), only company 1, period 9 is run here.
    if (periodo == CodigoPerCalculo) continue;
    TImpostoCalculo outro;
    outro.Compet = Compet;
    outro.Empresas = std::to_string(empresa);
    outro.CodigoPerCalculo = periodo;
    outro.FProgresso = FProgresso.get();
    outro.ExecutarAtualizacao();
  }
}

void TCalculoPatronal::ExecutarAtualizacaoTerceiroPGTOServico() {
  TTerceiroPGTOServico servicos;
  servicos.Compet = Compet;
  servicos.Empresas = Empresas;
  servicos.CodigoPerCalculo = CodigoPerCalculo;
  servicos.FProgresso = FProgresso.get();
  servicos.ExecutarAtualizacao();
}

// Runs the calculation again for each contract that the query reports as having several links, one
// contract per pass, after the general pass has finished.
void TCalculoPatronal::ExecutarCalculoPatronalParaFuncMultiplosVinculos() {
  if (!CalcularFuncionarios) return;
  // Filter, company cursor and query text are all built before the loop, since the loop overwrites
  // the very fields they come from.
  const std::string filtro = Sql::GetFiltro(Estabs, Organogramas, Sindicatos, Funcs, TiposContrs);
  auto empresas = pl::ExecutarSQL(
      pl::Format(Sql::GetSQLIncidencia(false), {TBaseCalculo::ListaEmpresas("PC.", Empresas)}),
      Data(pl::DateOf(Compet)));
  const std::string texto = pl::Format(Sql::BuscarFuncMultiplosVinculos(), {filtro});
  for (empresas->First(); !empresas->Eof(); empresas->Next()) {
    auto vinculos = pl::ExecutarSQL(texto, Variant{Data(pl::DateOf(Compet)),
                                                   Variant(empresas->FieldByName("CODIGOEMPRESA")->AsInteger()),
                                                   Data(pl::EndOfTheMonth(Compet))});
    for (vinculos->First(); !vinculos->Eof(); vinculos->Next()) {
      const int empresa = vinculos->FieldByName("CODIGOEMPRESA")->AsInteger();
      const int contrato = vinculos->FieldByName("CODIGOFUNCCONTR")->AsInteger();
      if (Aviso) {
        Aviso->AddTituloMensagem("Processando Multiplos Vínculos.", 5);
        Aviso->AddConfirmacao("Empresa: " + std::to_string(empresa) + ". Funcionário: " + std::to_string(contrato));
      }
      // The contract code becomes the sole selection. An establishment or union left from the
      // user's choice would cut off part of the contract's bases.
      Estabs.clear();
      Organogramas.clear();
      Sindicatos.clear();
      TiposContrs.clear();
      CalcularTerceiros = false;
      Empresas = std::to_string(empresa);
      Funcs = std::to_string(contrato);
      // A whole pass with its own transaction and progress; the recorded rows add to the totals of
      // the run.
      ExecutarCalculoPatronal();
    }
  }
}

void TCalculoPatronal::DestruirCursores() {
  FCDSBaseCalculoNormal.reset();
  FCDSBaseCalculoTerceiro.reset();
}

namespace {

// The step run again outside a calculation: the totals of the tax rows of
// every period of the competence follow the charges, not only those of
// the period a calculation would name.
class TCalculoPatronalRefeito : public TCalculoPatronal {
 protected:
  // Replaces the inherited step, which relies on CodigoPerCalculo. Periods are included when they
  // belong to the first day of the month and already have tax rows. As the periods come from this
  // query, the list of rounded periods is not needed.
  void ExecutarAtualizacaoImpostoCalculo() override {
    auto ps = pl::ExecutarSQL(
        "SELECT P.CODIGOEMPRESA, P.CODIGOPERCALCULO FROM PERIODOCALCULO P WHERE " +
            TBaseCalculo::ListaEmpresas("P.", Empresas) +
            " AND P.COMPET = :C AND EXISTS (SELECT 1 FROM IMPOSTOCALCULO I WHERE I.CODIGOEMPRESA = "
            "P.CODIGOEMPRESA AND I.CODIGOPERCALCULO = P.CODIGOPERCALCULO) ORDER BY 1, 2",
        Data(pl::DateOf(pl::StartOfTheMonth(Compet))));
    for (ps->First(); !ps->Eof(); ps->Next()) {
      TImpostoCalculo totais;
      totais.Compet = Compet;
      // One company and one period per run, since the period code is tied to its company in the
      // query.
      totais.Empresas = ps->Fields(0)->AsString();
      totais.CodigoPerCalculo = ps->Fields(1)->AsInteger();
      totais.FProgresso = Progresso();
      totais.ExecutarAtualizacao();
    }
  }
};

}  // namespace

void RefazerCalculoPatronal(int empresa, pl::TDateTime compet, const std::string& funcs, pl::TnAviso* aviso) {
  // Any day of the month is accepted: 17/05 becomes 01/05, the form in which the periods are
  // compared.
  const pl::TDateTime mes = pl::DateOf(pl::StartOfTheMonth(compet));
  // A company that does not use this calculation is left alone without a message, so callers need
  // not check first.
  if (!TnSingletonCursorCfgEmpresaMox::UsarCalculoPatronaleSocial(empresa, mes)) return;
  TCalculoPatronalRefeito c;
  c.Compet = mes;
  c.Empresas = std::to_string(empresa);
  // A list of contracts restricts the run and also switches third parties off; an empty text
  // covers all contracts of the company.
  c.Funcs = funcs;
  c.Aviso = aviso;
  c.ExecutarCalculo();
}
