/*
 * Brings the event results of a range of competences into an in-memory grid, lets them be typed
 * over, added or removed, and writes the differences back. Executar copies the parameters and
 * calls Carregar; the grid's handlers then check each cell and row and keep a Status on it, which
 * tells Gravar what to do with the row. Gravar first has ConferirVariaveisSubstituidas ask about
 * variable entries the grid did not show, then writes row by row in one transaction and empties
 * the grid. In eSocial import mode the question and the own transaction are left out.
 */
#include "staffdesk/events/nMoxDPLctoEvento.h"

#include <algorithm>
#include <map>
#include <set>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Digitado.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/Interrupcao.h"
#include "platform/core/PontoDeEspera.h"
#include "platform/core/StrUtils.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SQLDataSet.h"
#include "platform/db/SqlFiltros.h"
#include "platform/screens/Excecoes.h"
#include "platform/screens/Grade.h"
#include "platform/ui/Dialogos.h"
#include "staffdesk/events/EventosMultiplosComum.h"
#include "staffdesk/events/LctoPeriodosAnteriores.h"
#include "wagebase/shared-rules/nMoxUtilLctoEvento.h"
#include "wagecore/run-and-flow/nmoxOControleCalculo.h"

namespace staffdesk {

using namespace lcto_anteriores;
using pl::Variant;

namespace {

// Integers go through here before being put into statement text, both in Format arguments and in
// concatenated conditions.
std::string I(int v) { return pl::InteiroParaSQL(v); }
// A null cell reads as 0, so the callers test "<= 0" for a missing code and need no separate null
// test.
int Int(const pl::TnClientDataSet& ds, const char* campo) {
  const pl::TField* f = ds.FieldByName(campo);
  return f->IsNull() ? 0 : f->AsInteger();
}
// Null amounts count as 0, which is also what gets recorded for an amount left empty.
double Num(const pl::TnClientDataSet& ds, const char* campo) {
  const pl::TField* f = ds.FieldByName(campo);
  return f->IsNull() ? 0 : f->AsFloat();
}
// Compares without regard to case, as the field names may come in either spelling.
bool Um(const std::string& campo, std::initializer_list<const char*> nomes) {
  for (const char* n : nomes)
    if (pl::SameText(campo, n)) return true;
  return false;
}

}  // namespace

// The invisible items steer the behaviour: pCodigoFuncContrIns fills the contract of new rows,
// pIdeDmDev goes to the recording helper, and pImportacaoESocial turns on the import mode.
const pl::ParamItemDef TnMoxDPLctoEvento::Form[] = {
    {.Alias = "pCodigoTipoCalc", .Caption = "Tipo de Cálculo", .Dicionario = "CodigoTipoCalc", .Requerid = true,
     .Value = "1", .Tipo = pl::TnTipoValor::Inteiro},
    {.Alias = "pCompetIni", .Caption = "Competência Inicial", .Dicionario = "DICDATAMESANO",
     .Hint = "Informe a Competência Inicial a ser lançada", .Requerid = true},
    {.Alias = "pCompetFim", .Caption = "Competência Final", .Dicionario = "DICDATAMESANO",
     .Hint = "Informe a Competência Final a ser lançada", .Requerid = true},
    {.Alias = "pDataPgto", .Caption = "Data de Pagamento", .Dicionario = "DICDATA"},
    {.Alias = "pCodigoEmpresa", .Caption = "Empresa", .Dicionario = "CodigoEmpresa", .Requerid = true,
     .Tipo = pl::TnTipoValor::Inteiro},
    {.Alias = "pCodigoEstab", .Caption = "Estabelecimentos", .Dicionario = "CodigoEstab", .ConsultMultSelect = true,
     .Tipo = pl::TnTipoValor::Texto},
    {.Alias = "pCodigoFuncContr", .Caption = "Funcionários", .Dicionario = "CodigoFuncContr",
     .ConsultMultSelect = true, .Tipo = pl::TnTipoValor::Texto},
    {.Alias = "pCodigoFuncContrIns", .Visible = false, .Tipo = pl::TnTipoValor::Inteiro},
    {.Alias = "pUsarRelac", .Caption = "Usar Relacionamento Evento", .Dicionario = "DICSIMNAO", .Value = "0"},
    {.Alias = "pImportacaoESocial", .Dicionario = "DICSIMNAO", .Visible = false, .Value = "0"},
    {.Alias = "pIdeDmDev", .Caption = "Identificador de Demonstrativo de Remuneração", .Visible = false,
     .Tipo = pl::TnTipoValor::Texto},
    kItemSubstituirVariaveis,
};

void TnMoxDPLctoEvento::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e) {
  pl::TnAction& a = pl::NovaAction(c, l, e);
  a.Category = "080 Utilitários";
  a.SetCaption("Lançamento Períodos Anteriores");
  a.MenuIndex = 90;
}

std::span<const pl::ParamItemDef> TnMoxDPLctoEvento::FormParams() const { return Form; }

// Builds the row structure once. The fields must be added before CreateDataSet, and the labels
// come after it because they are set on the created fields.
void TnMoxDPLctoEvento::DataModuleCreate() {
  pl::TnDMDovodOrozaTab::DataModuleCreate();
  // Recording runs in a transaction of its own.
  SetNaoCriarTrans(true);
  SetActionGravar(true);
  SetActionCancelar(false);
  pl::TnClientDataSet& ds = linhas_;
  ds.AddField("CodigoEmpresa", pl::ftInteger);
  ds.AddField("CodigoPerCalculo", pl::ftInteger);
  ds.AddField("CodigoFuncContr", pl::ftInteger);
  ds.AddField("Compet", pl::ftDate);
  ds.AddField("CodigoEventoRelac", pl::ftInteger);
  ds.AddField("CodigoEvento", pl::ftInteger);
  ds.AddField("BaseEvento", pl::ftFloat);
  ds.AddField("ReferEvento", pl::ftFloat);
  ds.AddField("ValorEvento", pl::ftFloat);
  ds.AddField("Variavel", pl::ftString, 1);
  // Drives the recording: slCarregada is left as stored, slRemover deletes, and other states write
  // the row.
  ds.AddField("Status", pl::ftInteger);
  ds.AddField("CodigoProfTipoAula", pl::ftInteger);
  // Keeps the class type the row was read with, so that Gravar still finds the stored entry after
  // CodigoProfTipoAula has been changed.
  ds.AddField("CodigoProfTipoAulaOld", pl::ftInteger);
  ds.AddField("ImportacaoGravar", pl::ftSmallint);
  ds.CreateDataSet();
  for (auto [campo, rotulo] : {std::pair<const char*, const char*>{"CodigoEmpresa", "Empresa"},
                               {"CodigoFuncContr", "Contrato"},
                               {"Compet", "Competência"},
                               {"CodigoEventoRelac", "Evento Relac."},
                               {"CodigoEvento", "Evento"},
                               {"BaseEvento", "Base Evento"},
                               {"ReferEvento", "Referência"},
                               {"ValorEvento", "Valor"},
                               {"Variavel", "Variável"},
                               {"CodigoProfTipoAula", "Tipo Aula"},
                               // The class type as loaded; the rows an import records.
                               {"CodigoProfTipoAulaOld", "Tipo Aula Carregado"},
                               {"ImportacaoGravar", "Gravar na Importação"}})
    ds.FieldByName(campo)->DisplayLabel = rotulo;
  // Contract comes first so that the rows of one contract follow each other; Gravar relies on this
  // to look up the teacher only when the contract or company changes.
  ds.SetIndexFieldNames("CodigoFuncContr;Compet;CodigoEvento");
  // Filtering stays on and only its text changes. Carregar and Gravar clear the text so that their
  // walk leaves no row out.
  ds.SetFiltered(true);
  nDatasource = &ds;
}

void TnMoxDPLctoEvento::DepoisConfigurar(pl::TnFrmVisual& form) {
  pl::TnDMDovodOrozaTab::DepoisConfigurar(form);
  ConfigurarGrade(form.CriarGrade(&linhas_));
}

// Connects the grid to this module. ValidarCampo runs on a typed value while the cell still holds
// the old one, MudouCampo after the cell has changed, and AntesPostar on the whole row before it
// is accepted. The handlers keep a pointer to this module, so it must outlive the grid.
void TnMoxDPLctoEvento::ConfigurarGrade(pl::TnGradeTela& g) {
  g.Caption = "Eventos";
  // A teacher's class rows of one event differ by the class type (0: none).
  g.SetChave("CodigoFuncContr;Compet;CodigoEvento;CodigoProfTipoAula");
  // These columns identify the stored row and its state. Typing over them would make Gravar update
  // or delete the wrong entries.
  g.SetColunasReadOnly("CodigoEmpresa;CodigoPerCalculo;Status;CodigoProfTipoAulaOld");
  g.PermiteIncluir = true;
  g.PermiteExcluir = true;
  // Stored in hundredths, never rounded; a new entry of a file gives its
  // value or its reference.
  g.SetColunasEmCentavos("ValorEvento;ReferEvento");
  g.ExigirColunasNoArquivo("ValorEvento;ReferEvento");
  // The cells' codes are picked from these look-ups.
  g.SetConsultaColuna("CodigoFuncContr", "TnMoxDCFuncContrato");
  g.SetConsultaColuna("CodigoEvento", "TnMoxDCEvento");
  g.SetConsultaColuna("CodigoProfTipoAula", "TnMoxDCProfTipoAula");
  g.OnNewRecord = [this](pl::TnClientDataSet& ds) { NovaLinha(ds); };
  g.OnValidarCampo = [this](pl::TField& campo, const Variant& valor) { ValidarCampo(campo, valor); };
  g.OnChange = [this](pl::TField& campo) { MudouCampo(campo); };
  g.BeforePost = [this](pl::TnClientDataSet& ds) { AntesPostar(ds); };
  g.AfterPost = [this](pl::TnClientDataSet& ds) { DepoisPostar(ds); };
  g.OnExcluir = [this](pl::TnClientDataSet& ds) { return AoExcluir(ds); };
}

// The members are filled before Carregar, which already needs the company, the calculation type
// and the import flag.
void TnMoxDPLctoEvento::Executar() {
  pl::TnDMDovodOrozaTab::Executar();
  FCodigoEmpresa = Inteiro(Param("pCodigoEmpresa"));
  FDataPgtoIns = Item("pDataPgto").GetAsDate();
  FCodigoTipoCalcIns = Inteiro(Param("pCodigoTipoCalc"));
  FImportacaoESocial = Param("pImportacaoESocial") == "1";
  FUsarRelac = Param("pUsarRelac") == "1";
  Carregar();
  // Tests: the grid's rows read, before its recording.
  pl::PontoDeEspera("lancamentos-carregados");
}

void TnMoxDPLctoEvento::Carregar() {
  // Both ends are widened to whole months: 15/03/2024 to 10/05/2024 becomes 01/03/2024 to
  // 31/05/2024. AntesPostar checks typed competences against these same limits.
  FCompetIni = pl::StartOfTheMonth(Item("pCompetIni").GetAsDate());
  FCompetFim = pl::EndOfTheMonth(Item("pCompetFim").GetAsDate());
  // The competence offered to the next new row; DepoisPostar moves it to that of the last posted
  // row.
  FCompet = FCompetIni;
  std::string selecao = Selecao("A.CodigoFuncContr", Param("pCodigoFuncContr"));
  // The establishment only counts for a single competence.
  if (FCompetIni == pl::StartOfTheMonth(FCompetFim)) selecao += Selecao("C.CodigoEstab", Param("pCodigoEstab"));
  const std::string sql =
      pl::Format(pl::PegarSQL("LctoEvento01"),
                 {Variant(selecao), Variant(pl::DataParaSQL(pl::EndOfTheMonth(FCompetIni))), Variant(I(FCodigoEmpresa)),
                  Variant(pl::DataParaSQL(FCompetIni)), Variant(pl::DataParaSQL(FCompetFim)),
                  Variant(I(FCodigoTipoCalcIns))});
  // The query runs before the grid is emptied, so if it fails the rows already there remain.
  auto cur = pl::ExecutarSQL(sql);
  linhas_.DisableControls();
  linhas_.SetFilter("");
  linhas_.EmptyDataSet();
  FVariaveisMostradas.clear();
  for (cur->First(); !cur->Eof(); cur->Next()) {
    linhas_.Append();
    for (const char* c : {"CodigoEmpresa", "Compet", "CodigoPerCalculo", "CodigoFuncContr", "CodigoEvento", "BaseEvento",
                          "ReferEvento", "ValorEvento", "Variavel"})
      linhas_.FieldByName(c)->SetValue(cur->FieldByName(c)->AsVariant());
    linhas_.FieldByName("CodigoProfTipoAula")->SetAsInteger(Int(*cur, "CODIGOPROFTIPOAULA"));
    linhas_.FieldByName("CodigoProfTipoAulaOld")->SetAsInteger(Int(*cur, "CODIGOPROFTIPOAULAOLD"));
    // Marks the row as equal to what is stored; it stays out of the recording until AntesPostar
    // turns it into slAlterada.
    linhas_.FieldByName("Status")->SetAsInteger(slCarregada);
    linhas_.Post();
    // Remembers the rows whose variable entry the clerk can see, so that
    // ConferirVariaveisSubstituidas does not ask about them. The key is contract, competence as a
    // whole day number and event, built the same way there; a different form of the date would
    // make the lookup miss.
    if (pl::Trim(cur->FieldByName("VARIAVEL")->AsString()) == "1")
      FVariaveisMostradas.insert({Int(linhas_, "CodigoFuncContr"),
                                  static_cast<int>(linhas_.FieldByName("Compet")->AsDateTime()),
                                  Int(linhas_, "CodigoEvento")});
  }
  linhas_.First();
  linhas_.EnableControls();
  FPodeSetarFoco = !FImportacaoESocial;
}

// Gives a new row its defaults. The contract is filled only outside an import and only when one
// was passed; otherwise the cell stays empty and AntesPostar demands it.
void TnMoxDPLctoEvento::NovaLinha(pl::TnClientDataSet& ds) {
  if (!FImportacaoESocial) {
    const int contrato = Inteiro(Param("pCodigoFuncContrIns"));
    if (contrato > 0) ds.FieldByName("CodigoFuncContr")->SetAsInteger(contrato);
  }
  ds.FieldByName("CodigoEmpresa")->SetAsInteger(FCodigoEmpresa);
  ds.FieldByName("Compet")->SetAsDateTime(FCompet);
  ds.FieldByName("Status")->SetAsInteger(slIncluida);
  ds.FieldByName("Variavel")->SetAsString("0");
  ds.FieldByName("CodigoProfTipoAula")->SetAsInteger(0);
  ds.FieldByName("CodigoProfTipoAulaOld")->SetAsInteger(0);
  // The mark belongs to the row being edited, and an edit given up before its post can leave it
  // set.
  FModificado = false;
}

// Refuses a value by throwing, before it reaches the cell. It also notes in FModificado whether
// the row really changes, which AntesPostar needs to set the Status.
void TnMoxDPLctoEvento::ValidarCampo(pl::TField& campo, const Variant& valor) {
  const std::string& nome = campo.FieldName();
  pl::TnClientDataSet& ds = *campo.DataSet();
  if (pl::SameText(nome, "Variavel") && pl::VarToStr(valor) != "0" && pl::VarToStr(valor) != "1")
    throw pl::EnField(campo, "Variável: informe 1 (Sim) ou 0 (Não).");
  // Null and 0 mean no class type and pass for anyone. A positive type is checked against the
  // company and contract standing in the row at that moment.
  if (pl::SameText(nome, "CodigoProfTipoAula") && !valor.IsNull() && !valor.IsClear() && valor.AsInteger() > 0 &&
      !EhProfessor(Int(ds, "CodigoEmpresa"), Int(ds, "CodigoFuncContr")))
    throw pl::EnField(campo, "Campo habilitado somente para professores");
  if (pl::SameText(nome, "CodigoEventoRelac") && !FUsarRelac)
    throw pl::EnField(campo, "O Evento Relac. só vale com \"Usar Relacionamento Evento\".");
  // The amounts as the calculation holds them, refused where typed.
  if (Um(nome, {"BaseEvento", "ReferEvento", "ValorEvento"}) && !valor.IsNull() && !valor.IsClear()) {
    const double v = pl::VarToFloatDef(valor, 0);
    // An empty reason means the amount is accepted; otherwise the reason becomes part of the
    // message.
    if (const std::string porque = pl::MotivoValorDigitado(v); !porque.empty())
      throw pl::EnField(campo, "Valor inválido para a coluna " + nome + ": \"" +
                                   pl::FormatFloat("#,##0.00", v) + "\" " + porque + ".");
  }
  // Typing the same value again does not count as a change: 100 over 100 leaves a loaded row as
  // slCarregada, and Gravar does not write it.
  if (Um(nome, {"BaseEvento", "ReferEvento", "ValorEvento", "Variavel", "CodigoProfTipoAula"}) &&
      pl::CompareVariant(campo.AsVariant(), valor) != 0)
    FModificado = true;
  // A typed event drops the outside code it came from.
  if (pl::SameText(nome, "CodigoEvento") && FUsarRelac &&
      (ds.State() == pl::TDataSetState::dsInsert || pl::CompareVariant(campo.AsVariant(), valor) != 0))
    ds.FieldByName("CodigoEventoRelac")->Clear();
}

// Acts only on the outside event code, and only when relationships are in use. This happens after
// the change, as the lookup reads the code from the cell.
void TnMoxDPLctoEvento::MudouCampo(pl::TField& campo) {
  if (!FUsarRelac || !pl::SameText(campo.FieldName(), "CodigoEventoRelac")) return;
  pl::TnClientDataSet& ds = *campo.DataSet();
  if (ds.State() != pl::TDataSetState::dsInsert) {
    // A stored row keeps its event: the outside code is not taken.
    campo.Clear();
    return;
  }
  ResolverRelacionamento(ds);
}

// Translates the outside event code into the event of the catalogue through the relationship
// table. If there is no usable relation, the clerk may create one; refusing clears the code, and a
// relation still incomplete afterwards raises an error on the field.
void TnMoxDPLctoEvento::ResolverRelacionamento(pl::TnClientDataSet& ds) {
  pl::TField& relac = *ds.FieldByName("CodigoEventoRelac");
  const int outro = relac.IsNull() ? 0 : relac.AsInteger();
  if (outro <= 0) return;
  auto* dm = dynamic_cast<pl::TnDMDovodOroza*>(pl::CriarDM("TnMoxDMEventoRelac"));
  if (!dm) throw pl::Exception("TnMoxDMEventoRelac: não disponível ainda");
  // Reads the relationships anew, so that one added since the last lookup is found.
  dm->Refresh();
  pl::TnClientDataSet* rel = dm->nDatasource;
  if (!rel) throw pl::Exception("TnMoxDMEventoRelac: não disponível ainda");
  // True only when the outside code exists and already has its own event. It leaves the table
  // standing on the row found, which the final assignment reads.
  auto procurar = [&] {
    return rel->Locate("CODIGOEVENTOOUTRO", Variant(std::to_string(outro))) && !rel->FieldByName("CODIGOEVENTO")->IsNull();
  };
  if (!procurar()) {
    // Answer 0 is "Sim". Any other answer drops the outside code and leaves the event for the
    // clerk to type.
    if (pl::nMessageDlg("Evento informado não está relacionado.\r\nDeseja relacionar?", pl::mtConfirmation,
                        {"Sim", "Não"}, 0, 1) != 0) {
      relac.Clear();
      return;
    }
    // A relation may exist with its event still empty, in which case procurar fails too. Searching
    // by the outside code alone avoids adding it a second time.
    if (!rel->Locate("CODIGOEVENTOOUTRO", Variant(std::to_string(outro)))) {
      rel->Append();
      rel->FieldByName("CODIGOEVENTOOUTRO")->SetAsString(std::to_string(outro));
      rel->Post();
    }
    // The clerk completes the new row in the relationship screen (its grid
    // and its Gravar); without a window nothing is completed here.
    if (!procurar()) throw pl::EnField(relac, "Evento não foi relacionado.");
  }
  ds.FieldByName("CodigoEvento")->SetValue(rel->FieldByName("CODIGOEVENTO")->AsVariant());
}

// The last check before a row is accepted, also for rows that come from a file or an import. It
// normalises the competence, tests contract and event against the database and settles the Status.
void TnMoxDPLctoEvento::AntesPostar(pl::TnClientDataSet& ds) {
  pl::TField& compet = *ds.FieldByName("Compet");
  if (compet.IsNull()) throw pl::EnField(compet, "Competência está fora do período selecionado.");
  // Reduced to the first of the month before the comparison. With a range ending 31/03/2024,
  // 15/03/2024 becomes 01/03/2024 and passes, while 01/04/2024 is refused.
  const pl::TDateTime c = pl::StartOfTheMonth(compet.AsDateTime());
  if (c < FCompetIni || c > FCompetFim) throw pl::EnField(compet, "Competência está fora do período selecionado.");
  compet.SetAsDateTime(c);
  if (Int(ds, "CodigoFuncContr") <= 0) throw pl::EnField("CodigoFuncContr", "Informe o Funcionário.");
  if (Int(ds, "CodigoEvento") <= 0) throw pl::EnField("CodigoEvento", "Informe o Evento.");
  // A row is recorded as it stands: the contract must be one of the
  // company's and of the selection, the event one of the catalogue.
  const int empresa = Int(ds, "CodigoEmpresa") > 0 ? Int(ds, "CodigoEmpresa") : FCodigoEmpresa;
  const int contrato = Int(ds, "CodigoFuncContr"), evento = Int(ds, "CodigoEvento");
  pl::TnDMSQLDataSet sql;
  // The number alone is not enough: the contract must belong to the row's company.
  if (!sql.PegarTemRegistro("FUNCCONTRATO", "CODIGOFUNCCONTR",
                            "CODIGOEMPRESA = " + I(empresa) + " AND CODIGOFUNCCONTR = " + I(contrato)))
    throw pl::EnField("CodigoFuncContr",
                      "Contrato " + std::to_string(contrato) + " não cadastrado na empresa " + std::to_string(empresa) + ".");
  // An empty selection admits any contract of the company; an import is not held to the selection.
  const std::string selecao = pl::Trim(Param("pCodigoFuncContr"));
  if (!FImportacaoESocial && !selecao.empty() && !pl::CheckInInclusion(Variant(contrato), selecao))
    throw pl::EnField("CodigoFuncContr", "Contrato " + std::to_string(contrato) +
                                             " fora dos Funcionários selecionados (" + selecao + ").");
  // Keeps the reference kind of each event already looked up, so that posting many rows of one
  // event asks the database once.
  auto ref = FReferenciaDoEvento.find(evento);
  if (ref == FReferenciaDoEvento.end()) {
    auto e = pl::ExecutarSQL("SELECT COALESCE(REFEREVENTO, 0) FROM EVENTO WHERE CODIGOEVENTO = :E",
                             Variant(evento));
    // -1 stands for an event missing from the catalogue, which keeps it apart from 0, an event
    // whose reference kind is null or zero.
    ref = FReferenciaDoEvento.emplace(evento, e->IsEmpty() ? -1 : e->Fields(0)->AsInteger()).first;
  }
  if (ref->second < 0)
    throw pl::EnField("CodigoEvento", "Evento " + std::to_string(evento) + " não cadastrado.");
  // An event of hours takes its reference in minutes, up to what a month holds.
  if (ref->second == eventos::kReferenciaHoras)
    if (const std::string porque = pl::MotivoMinutosDigitados(Num(ds, "ReferEvento")); !porque.empty())
      throw pl::EnField("ReferEvento", "Valor inválido para a coluna ReferEvento do evento " +
                                           std::to_string(evento) + " (de horas): \"" +
                                           pl::FormatFloat("#,##0.00", Num(ds, "ReferEvento")) +
                                           "\" minutos " + porque + ".");
  const int status = Int(ds, "Status");
  // Only a real change turns a loaded row into an altered one. A row marked for removal and then
  // changed comes back as altered, while a new row stays slIncluida through later edits.
  if (ds.State() == pl::TDataSetState::dsEdit && (status == slCarregada || status == slRemover) && FModificado)
    ds.FieldByName("Status")->SetAsInteger(slAlterada);
  FModificado = false;
}

void TnMoxDPLctoEvento::DepoisPostar(pl::TnClientDataSet& ds) {
  FCompet = ds.FieldByName("Compet")->AsDateTime();
  SetTemAlteracao(true);
}

// The pending-change mark is set whatever ExcluirLinha answers; its answer goes back to the grid.
bool TnMoxDPLctoEvento::AoExcluir(pl::TnClientDataSet& ds) {
  SetTemAlteracao(true);
  return ExcluirLinha(ds);
}

void TnMoxDPLctoEvento::actGravarExecute(void* sender) {
  pl::TnDMDovodOrozaTab::actGravarExecute(sender);
  Gravar();
}

// Writes the rows and returns true, or returns false when the clerk declines to replace hidden
// variable entries. Failures are thrown after the rollback and leave the rows in the grid. In
// import mode no transaction is begun, committed or undone here, so that remains with the caller.
bool TnMoxDPLctoEvento::Gravar() {
  pl::TnClientDataSet& ds = linhas_;
  ds.SetFilter("");
  // Asked before the calculation mark is taken and the transaction begins, so that neither is held
  // while waiting for an answer.
  if (!FImportacaoESocial && !ConferirVariaveisSubstituidas()) return false;
  // Tests: the entries the rows replace read, before the transaction.
  pl::PontoDeEspera("lancamentos-conferidos");
  // Results of past periods change: not under a running calculation of
  // their companies, nor one under it.
  std::vector<int> empresas{FCodigoEmpresa};
  // The company of the parameters is already in the list, so the mark covers it even when the grid
  // is empty. Repeated companies are passed on as they come.
  for (ds.First(); !ds.Eof(); ds.Next()) empresas.push_back(Int(ds, "CodigoEmpresa"));
  // Lives until Gravar returns or throws, and so covers the commit or rollback as well as the
  // writing.
  TnMarcaCalculoTrabalho marca(empresas, TnTrabalhoMarca::LancamentoEventos);
  // The walk above ended past the last row, and the writing loop starts from wherever the grid
  // stands.
  ds.First();
  ds.DisableControls();
  TnMoxUtilLctoEvento util(FCodigoEmpresa, FCompetIni, FCompetFim, Param("pIdeDmDev"), false, FDataPgtoIns,
                           FCodigoTipoCalcIns);
  // Only this loop writes these rows meanwhile.
  util.SetGravacaoExclusiva(true);
  if (!FImportacaoESocial) pl::ComecarTransacao();
  // The row being written, named in a failure.
  std::string linhaAtual;
  // The periods written into.
  std::set<int> periodos;
  try {
    // A stop asked for while the rows were read undoes the recording here.
    if (!FImportacaoESocial) pl::VerificarInterrupcao();
    // Declared inside the try, so it is already destroyed when the catch undoes the transaction.
    pl::TAdiamentoGravacao adiamento;
    // No real company or contract is -1, so the first row always has its teacher looked up.
    int ultEmpresa = -1, ultContrato = -1;
    bool professor = false;
    // The teachers of each company, read once.
    std::map<int, std::set<int>> professores;
    for (; !ds.Eof(); ds.Next()) {
      const int empresa = Int(ds, "CodigoEmpresa"), contrato = Int(ds, "CodigoFuncContr");
      const int evento = Int(ds, "CodigoEvento"), status = Int(ds, "Status");
      const int classe = Int(ds, "CodigoProfTipoAula"), classeOld = Int(ds, "CodigoProfTipoAulaOld");
      int periodo = Int(ds, "CodigoPerCalculo");
      linhaAtual = "contrato " + std::to_string(contrato) + ", competência " +
                   pl::FormatDateTime("mm/yyyy", ds.FieldByName("Compet")->AsDateTime()) + ", evento " +
                   std::to_string(evento) + (classe > 0 ? ", tipo de aula " + std::to_string(classe) : std::string());
      // Must come before VerificaCriaPerCalculo, which takes no competence of its own.
      util.SetCompet(ds.FieldByName("Compet")->AsDateTime());
      if (empresa != ultEmpresa || contrato != ultContrato) {
        auto it = professores.find(empresa);
        if (it == professores.end()) it = professores.emplace(empresa, ProfessoresDaEmpresa(empresa)).first;
        professor = it->second.count(contrato) > 0;
      }
      // A former teacher's class rows of the event go.
      if (classeOld > 0 && !professor && periodo > 0) {
        // Done before the Status is looked at, so that rows left untouched are cleaned as well.
        util.DeleteEventoVariavel(periodo, contrato, evento, classeOld);
        util.DeleteCalculoProf(periodo, contrato, evento, classeOld);
      }
      // Nothing was changed in this row, so what is stored stands.
      if (status == slCarregada) continue;
      if (periodo <= 0) {
        periodo = util.VerificaCriaPerCalculo()->RetornaCodigoPerCalculoIns();
        // The period goes into the row too. It is not part of the index, so this edit does not
        // move the row and the walk goes on in order.
        ds.Edit();
        ds.FieldByName("CodigoPerCalculo")->SetAsInteger(periodo);
        ds.Post();
      }
      // Rows the import is not to record stop here, after getting their period but before any
      // result is written.
      if (FImportacaoESocial && Int(ds, "ImportacaoGravar") != 1) continue;
      periodos.insert(periodo);
      util.InserirFuncPerCalculo(contrato, periodo);
      // A teacher's variable entry is the one of the row's old class type (none:
      // without class type); anyone else's, every one of the event.
      const int classeVar = professor ? std::max(classeOld, 0) : TnMoxUtilLctoEvento::kQualquerClasse;
      // The class type under which the stored row is looked for. A row loaded with type 2 and
      // changed to 5 goes on with 2 here and 5 in classe; a new row of type 5 has 5 in both.
      const Variant velha = Variant(classeOld > 0 ? classeOld : classe);
      // A teacher's event result is the total of its class rows.
      auto totalProfessor = [&](bool apagarSemAulas) {
        // Adds up every class row of the event, not just the current one, so it must run after
        // this row's own class entry was written or deleted.
        auto s = pl::ExecutarSQL(
            "SELECT COUNT(*), COALESCE(SUM(BASEEVENTO), 0), COALESCE(SUM(REFEREVENTO), 0), "
            "COALESCE(SUM(VALOREVENTO), 0) FROM CALCULOPROF WHERE CODIGOEMPRESA = :E AND CODIGOPERCALCULO = :P "
            "AND CODIGOFUNCCONTR = :F AND CODIGOEVENTO = :EV",
            pl::VarArrayOf({FCodigoEmpresa, periodo, contrato, evento}));
        // Once the last class row has been removed there is nothing to total, and the event result
        // goes as well.
        if (apagarSemAulas && s->Fields(0)->AsInteger() == 0) {
          util.DelteCalculoEvento(periodo, contrato, evento);
          return;
        }
        util.AtualizaInsereCalculoEvento(periodo, contrato, evento, s->Fields(1)->AsFloat(), s->Fields(2)->AsFloat(),
                                         s->Fields(3)->AsFloat());
      };
      if (status == slRemover) {
        // Without class types the event has one result, so it is deleted together with all its
        // variable entries.
        if (!professor) {
          util.DelteCalculoEvento(periodo, contrato, evento);
          util.DeleteEventoVariavel(periodo, contrato, evento, TnMoxUtilLctoEvento::kQualquerClasse);
        } else {
          // Only the entries of this class type go. With class rows of 100 and 250, removing the
          // first leaves an event result of 250.
          util.DeleteEventoVariavel(periodo, contrato, evento, classeVar);
          util.DeleteCalculoProf(periodo, contrato, evento, classeVar);
          totalProfessor(true);
        }
      } else {
        // Type 0 has no class row to write; the event total is still renewed below.
        if (professor && classe > 0)
          util.AtualizaInsereAulaProf(Num(ds, "BaseEvento"), Num(ds, "ReferEvento"), Num(ds, "ValorEvento"), classe,
                                      periodo, contrato, evento, velha);
        if (professor)
          totalProfessor(false);
        else
          util.AtualizaInsereCalculoEvento(periodo, contrato, evento, Num(ds, "BaseEvento"), Num(ds, "ReferEvento"),
                                           Num(ds, "ValorEvento"));
        // Only "0" means no variable entry, and then one stored earlier is deleted.
        if (ds.FieldByName("Variavel")->AsString() != "0")
          util.AtualizaInsereEventoVariavel(Num(ds, "ReferEvento"), Num(ds, "ValorEvento"),
                                            classe > 0 ? Variant(classe) : Variant::Null(), periodo, contrato, evento,
                                            velha);
        else
          util.DeleteEventoVariavel(periodo, contrato, evento, classeVar);
      }
      ultEmpresa = empresa;
      ultContrato = contrato;
    }
    // The deferred statements go together: a failure there is no one row's.
    linhaAtual.clear();
    // The statements held back must be sent before the commit, or they would miss the transaction.
    adiamento.Concluir();
    if (!FImportacaoESocial) pl::ComitarTransacao();
    // Emptied only after the commit, so that after a failure the clerk still has the typed rows.
    ds.EmptyDataSet();
    ds.EnableControls();
    SetTemAlteracao(false);
    // Results written into a competence eSocial has closed reach neither
    // eSocial nor the net paid until it is reopened.
    if (!FImportacaoESocial)
      for (const int p : periodos)
        if (const std::string fechada = eventos::AvisoCompetenciaFechadaeSocial(
                FCodigoEmpresa, eventos::PeriodoDaEmpresa(FCodigoEmpresa, p),
                "Os resultados e os lançamentos gravados pela grade");
            !fechada.empty())
          MsgTree(pl::ntMsgAviso, fechada);
  } catch (const std::exception& e) {
    if (!FImportacaoESocial) {
      try {
        // An error in the rollback itself is swallowed, so that the one reported is the failure
        // that caused it.
        pl::DesfazerTransacao();
      } catch (...) {
      }
    }
    ds.EnableControls();
    // Rethrown as it is, keeping its type; wrapping it would turn a requested stop into an error
    // message.
    if (dynamic_cast<const pl::EAbort*>(&e)) throw;  // stopped: told as such
    throw pl::Exception(std::string("Houve problemas ao gravar os Eventos") +
                        (linhaAtual.empty() ? std::string(".") : " (" + linhaAtual + ").") + " \n" + e.what());
  }
  return true;
}

namespace {

// Who wrote a variable entry (EVENTOVARIAVEL.ORIGEMDADO), by the screen.
std::string OrigemDoLancamento(int origem) {
  // An origin without a case here, such as an entry stored with none, is named only as another
  // screen.
  switch (origem) {
    case eventos::kOrigemEntradaMultipla:
      return "\"Múltiplos Eventos Variáveis\"";
    case 3:
      return "\"Lançamento Períodos Anteriores\"";
    case eventos::kOrigemImportacaoPlanilha:
      return "\"Importação Planilha\"";
  }
  return "outra tela";
}

// A reference of 0 is left out: 150 with reference 0 shows the amount alone, with reference 10 it
// adds the part in parentheses.
std::string Valores(double valor, double refer) {
  return pl::FormatFloat("#,##0.00", valor) +
         (refer != 0 ? " (referência " + pl::FormatFloat("#,##0.00", refer) + ")" : std::string());
}

}  // namespace

// Finds stored variable entries that the recording would replace or delete although the grid never
// showed them, and asks once for all of them. Returns true to go on and false when declined;
// throws when no answer could be had. It writes nothing to the entries.
bool TnMoxDPLctoEvento::ConferirVariaveisSubstituidas() {
  pl::TnClientDataSet& ds = linhas_;
  // The period of a competence of the rows' kind, as the recording finds it.
  std::map<int, int> periodoDaCompet;
  // Used for rows that have no period yet. The result is kept per competence, including 0 for none
  // found, so each competence is queried once.
  auto periodoDe = [&](pl::TDateTime compet) {
    const int dia = static_cast<int>(compet);
    auto it = periodoDaCompet.find(dia);
    if (it != periodoDaCompet.end()) return it->second;
    auto per = pl::ExecutarSQL(
        "SELECT MIN(CODIGOPERCALCULO) FROM PERIODOCALCULO "
        "WHERE CODIGOEMPRESA = :E AND CODIGOTIPOCALC = :T AND COMPET = :C",
        pl::VarArrayOf({FCodigoEmpresa, FCodigoTipoCalcIns, Variant::FromDate(dia)}));
    // MIN returns a row even when no period matches, with a null in it, so the null test is what
    // detects the absence.
    const int p = per->IsEmpty() || per->Fields(0)->IsNull() ? 0 : per->Fields(0)->AsInteger();
    return periodoDaCompet.emplace(dia, p).first->second;
  };
  // The entries of each period, per (contract, event): count and totals,
  // and the same per origin (the screen that wrote them).
  struct TParte {
    int n = 0;
    double valor = 0, refer = 0;
  };
  struct TEntradas {
    TParte total;
    std::map<int, TParte> origens;
  };
  std::map<int, std::map<std::pair<int, int>, TEntradas>> entradas;
  // Reads all variable entries of a period at once and keeps them. The returned reference stays
  // good when further periods are added, as a std::map does not move its elements.
  auto doPeriodo = [&](int periodo) -> const std::map<std::pair<int, int>, TEntradas>& {
    auto it = entradas.find(periodo);
    if (it != entradas.end()) return it->second;
    auto& m = entradas[periodo];
    auto e = pl::ExecutarSQL(
        "SELECT CODIGOFUNCCONTR, CODIGOEVENTO, COALESCE(ORIGEMDADO, 0), COUNT(*), COALESCE(SUM(VALOREVENTO), "
        "0), "
        "COALESCE(SUM(REFEREVENTO), 0) FROM EVENTOVARIAVEL "
        "WHERE CODIGOEMPRESA = :E AND CODIGOPERCALCULO = :P "
        "GROUP BY CODIGOFUNCCONTR, CODIGOEVENTO, COALESCE(ORIGEMDADO, 0)",
        pl::VarArrayOf({FCodigoEmpresa, periodo}));
    for (e->First(); !e->Eof(); e->Next()) {
      const TParte parte{e->Fields(3)->AsInteger(), e->Fields(4)->AsFloat(), e->Fields(5)->AsFloat()};
      TEntradas& t = m[{e->Fields(0)->AsInteger(), e->Fields(1)->AsInteger()}];
      // The query groups by contract, event and origin, so each origin comes once per pair and
      // this assignment overwrites nothing.
      t.origens[e->Fields(2)->AsInteger()] = parte;
      t.total.n += parte.n;
      t.total.valor += parte.valor;
      t.total.refer += parte.refer;
    }
    return m;
  };
  std::string lista;
  bool substitui = false, exclui = false;
  // The class rows of a teacher share contract, competence and event; only the first of them is
  // reported.
  std::set<std::tuple<int, int, int>> ditos;
  for (ds.First(); !ds.Eof(); ds.Next()) {
    const int status = Int(ds, "Status");
    if (status == slCarregada) continue;
    const int contrato = Int(ds, "CodigoFuncContr"), evento = Int(ds, "CodigoEvento");
    const pl::TDateTime compet = ds.FieldByName("Compet")->AsDateTime();
    const auto chave = std::make_tuple(contrato, static_cast<int>(compet), evento);
    // A loaded row with its variable entry showed it; the clerk changed it.
    if (FVariaveisMostradas.count(chave) || !ditos.insert(chave).second) continue;
    int periodo = Int(ds, "CodigoPerCalculo");
    if (periodo <= 0) periodo = periodoDe(compet);
    // Without a period nothing can be stored yet, so nothing is replaced.
    if (periodo <= 0) continue;
    const auto& m = doPeriodo(periodo);
    const auto it = m.find({contrato, evento});
    if (it == m.end()) continue;
    const TEntradas& e = it->second;
    // Tells a replaced entry from a deleted one: it goes when the row is removed or no longer
    // marked as variable.
    const bool fica = status != slRemover && ds.FieldByName("Variavel")->AsString() != "0";
    (fica ? substitui : exclui) = true;
    // Each screen's entries named: a sheet's and a panel's are told apart.
    std::string origens;
    // With a single origin its name is enough, since the total is already in the sentence; with
    // several, each shows its own amounts.
    if (e.origens.size() == 1) {
      origens = OrigemDoLancamento(e.origens.begin()->first);
    } else {
      // The counter is raised by the first test, so it equals the size at the last origin: three
      // of them read "a, b e c".
      std::size_t k = 0;
      for (const auto& [origem, parte] : e.origens)
        origens += std::string(k++ == 0                ? ""
                               : k == e.origens.size() ? " e "
                                                       : ", ") +
                   Valores(parte.valor, parte.refer) + " de " + OrigemDoLancamento(origem);
    }
    const TParte& t = e.total;
    lista += "\r\nContrato " + std::to_string(contrato) + ", competência " +
             pl::FormatDateTime("mm/yyyy", compet) + ", evento " + std::to_string(evento) + ": " +
             (t.n == 1 ? std::string("o lançamento variável de ")
                       : std::to_string(t.n) + " lançamentos variáveis, total ") +
             Valores(t.valor, t.refer) + " (" + origens + ") " +
             (!fica      ? std::string(t.n == 1 ? "é excluído" : "são excluídos")
              : t.n == 1 ? "passa a " + Valores(Num(ds, "ValorEvento"), Num(ds, "ReferEvento"))
                         : "dão lugar a um lançamento de " +
                               Valores(Num(ds, "ValorEvento"), Num(ds, "ReferEvento"))) +
             ".";
  }
  ds.First();
  // No hidden entry is touched, so the recording goes on without a question.
  if (lista.empty()) return true;
  const std::string feito = substitui && exclui ? "substituídos e excluídos"
                            : substitui         ? "substituídos"
                                                : "excluídos";
  const std::string texto =
      "A gravação substitui ou exclui lançamentos variáveis que a grade não mostra "
      "(lançados em outra tela, ou ainda não calculados):" +
      lista;
  const std::string caption = Item("pSubstituirVariaveis").Caption;
  const bool pedido = pl::Trim(Param("pSubstituirVariaveis")) == "1";
  // The parameter set to 1 counts as the answer "Substituir", given in advance; otherwise the
  // index of the chosen button comes back.
  const int resposta = pedido
                           ? 0
                           : pl::nPerguntarAoEscriturario(texto + "\r\nSubstituir esses lançamentos?",
                                                          pl::mtConfirmation, {"Substituir", "Não gravar"});
  if (resposta == 0) {
    MsgTree(pl::ntMsgAviso, texto + "\r\nOs lançamentos foram " + feito + ", como " +
                                (pedido ? "pedido em \"" + caption + "\"." : std::string("respondido.")));
    return true;
  }
  // A negative value is no button at all. It raises an error naming the parameter that gives the
  // answer beforehand, so the run does not end as if the clerk had declined.
  if (resposta < 0)
    throw pl::EnParam(Item("pSubstituirVariaveis"),
                      texto + "\r\nNada foi gravado. Para substituí-los, grave com \"" + caption +
                          "\" = Substituir (pSubstituirVariaveis=1).");
  // Declined by the clerk: the message is left and false makes Gravar return with the rows still
  // in the grid.
  MsgTree(pl::ntMsgAviso, texto + "\r\nNada foi gravado, como respondido.");
  return false;
}

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnMoxDPLctoEvento);
