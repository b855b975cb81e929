// "Relacionamento de Incidências para eSocial": the payroll events with the
// eSocial incidences the shared rules suggest in place of the stored ones,
// the nature suggested by the structure, and whether each differs and was
// confirmed. The clerk edits and confirms rows on the grid; the save writes
// the rows confirmed today back to EVENTO and records a history entry of
// every listed event, all in one transaction.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/screens/Grade.h"
#include "platform/screens/Substitutos.h"
#include "platform/screens/Variantes.h"
#include "platform/ui/Dialogos.h"
#include "platform/ui/Progresso.h"
#include "staffdesk/esocial/RelacEventoIncidRegras.h"
#include "wagebase/shared-rules/nMoxORelacEventoIncid.h"

// Substituto: the event-history screen of the event registration — the recorder lists each call and its
// values in the caller's tree.
PL_REGISTER_STANDIN(TnMoxDPGravarEdicaoEventoHistorico);

namespace staffdesk {

namespace {

// These columns decide the status of a row and are also written by the save. A name added here
// must exist in FLista and in the select lists of both cursors, because CalcularStatus looks it up
// in each of them.
const char* const kIncidencias[] = {"INCIDESOCIALCP", "INCIDESOCIALIRRF", "INCIDESOCIALFGTS",
                                    "INCIDESOCIALCONTRSIND"};
// Drives three places that have to agree: the columns created in FLista, the zeros put in place of
// nulls, and the UPDATE of the save. Both cursors must select these names as well, or the list
// would show zeros instead of the stored flags and the save would write those back.
const char* const kFlags[] = {"INSSMENSAL",    "INSS13",     "INSSFERIAS", "INSSMENSALEMP", "INSS13EMP",
                              "INSSFERIASEMP", "FGTSMENSAL", "FGTS13",     "FGTSFERIAS",    "IRRFMENSAL",
                              "IRRF13",        "IRRFFERIAS", "IRRFLUCRO"};
// CODIGOEVENTO has to stay first, since the query sorts with "order by 1". Columns that FLista
// lacks, such as REFEREVENTO, are not copied to the list but can be read from the cursor.
const char kColunasEvento[] =
    "CODIGOEVENTO, DESCREVENTO, CODIGOESTRUT, TIPOEVENTO, REFEREVENTO, INSSMENSAL, INSS13, INSSFERIAS, "
    "INSSMENSALEMP, INSS13EMP, INSSFERIASEMP, FGTSMENSAL, FGTS13, FGTSFERIAS, IRRFMENSAL, IRRF13, "
    "IRRFFERIAS, "
    "IRRFLUCRO, PISMENSAL, PIS13, PISFERIAS, BASESALFAMILIA, INCIDESOCIALCP, INCIDESOCIALIRRF, "
    "INCIDESOCIALFGTS, "
    "LOCALINFORMEDIRF, INCIDESOCIALCONTRSIND, CODIGOEVENTOESOCIAL, DATACONFER, CODIGOEVENTOHOMOLOGNET, "
    "CODIGOPROCED, "
    "CODIGOEVENTOESOCIALDOMESTMEI, DATAHORALCTO, CODIGOUSUARIO, TETOREMUN";

// A missing field, a null and blanks all become the empty string. The snapshot and the later
// comparison for the history both go through here, so a null turned into blanks does not count as
// a change.
std::string Texto(const pl::TField* f) {
  return f == nullptr || f->IsNull() ? std::string() : pl::Trim(f->AsString());
}

}  // namespace

// Executar fills the in-memory FLista from two cursors and puts suggestions over the stored
// values. The cursors stay open afterwards as the record of what was stored. Posting an edited row
// confirms it through ConfirmarLinha, by hand or through the automatic button. actGravarExecute
// then writes to the database, going by the confirmation date of each row.
class TnMoxDPRelacEventoIncid : public pl::TnDMDovodOrozaTab {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e) {
    pl::TnAction& a = pl::NovaAction(c, l, e);
    a.Category = "08 Utilitários\\105 Saneamento e Adequações ao eSocial";
    a.SetCaption("Relacionamento de Incidências para eSocial");
    a.MenuIndex = 410;
    a.ImageIndex = 124;
    if (!pl::EhCloud()) a.ClassAreaTrabalho = "TnMoxDPAreaTrabalhoeSocialWidget";
  }
  std::span<const pl::ParamItemDef> FormParams() const override;

  void DataModuleCreate() override {
    TnDMDovodOrozaTab::DataModuleCreate();
    // the save runs its own transaction; the run only reads
    SetNaoCriarTrans(true);
    SetDBGridReadOnly(false);
    nDatasource = &FLista;
  }
  void DataModuleDestroy() override {
    FCurEvento.reset();
    FCurEventoContribSind.reset();
    TnDMDovodOrozaTab::DataModuleDestroy();
  }
  void AntesConfigurar(pl::TnFrmVisual& form) override {
    TnDMDovodOrozaTab::AntesConfigurar(form);
    SetActionGravar(true);
  }
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void npqDovodOrozaParamChange(pl::TnpqParamItem& item) override {
    TnDMDovodOrozaTab::npqDovodOrozaParamChange(item);
    if (!pl::SameText(item.Alias, "pEventoMotivoAlteracao")) return;
    // "3" is the value of "Alteração Legal" in the combo box, the one reason for which
    // GravarHistorico passes on the start of validity. Another choice disables the field and also
    // lifts the requirement, or the clerk would be asked for a value that cannot be typed.
    const bool legal = pl::Trim(Param("pEventoMotivoAlteracao")) == "3";
    EdEnabledField("pDataInicialVigencia", legal);
    EdRequiredField("pDataInicialVigencia", legal);
  }
  void Executar() override;
  void actGravarExecute(void* sender = nullptr) override;

 private:
  static const pl::ParamItemDef Form[];
  void CriarLista();
  std::unique_ptr<pl::TnClientDataSet> AbrirCursorEvento();
  std::unique_ptr<pl::TnClientDataSet> AbrirCursorContribSind();
  void CalcularStatus(pl::TnClientDataSet& cursor);
  void ConfirmarLinha(pl::TnClientDataSet& ds);
  void ConferenciaAutomatica();
  void GravarHistorico(pl::TnClientDataSet& ds);
  // Without its time part, so the limit compared with DATACONFER in both cursors is the plain day.
  pl::TDateTime DataPesquisa() { return pl::DateOf(Item("pData").GetAsDate()); }

  pl::TnClientDataSet FLista;
  // Kept after Executar because ConfirmarLinha needs the stored incidences again, and FLista by
  // then holds the suggested or edited ones.
  std::unique_ptr<pl::TnClientDataSet> FCurEvento, FCurEventoContribSind;
  // True while Executar fills the list. The second pass edits and posts existing rows, and
  // ConfirmarLinha would otherwise take those posts for the clerk's and date them as confirmed.
  bool FCarregandoDados = false;
  // The values of each row as loaded: what the history entry compares with.
  std::map<int, std::vector<std::string>> FOriginais;
};

// The combo box values 2 and 3 are compared as text in npqDovodOrozaParamChange and in
// GravarHistorico. pDataInicialVigencia starts disabled, which fits a form where no reason has
// been chosen yet.
const pl::ParamItemDef TnMoxDPRelacEventoIncid::Form[] = {
    {.Alias = "pCodigoEvento",
     .Caption = "Evento",
     .Dicionario = "CODIGOEVENTO",
     .Consult = "nMoxDCEvento",
     .ConsultFields = "CodigoEvento",
     .ConsultMultSelect = true,
     .Hint = "Cadastros",
     .Tipo = pl::TnTipoValor::Intervalo},
    {.Alias = "pData",
     .Caption = "Trazer não conferidos e conferidos até a data",
     .Dicionario = "DICDATA",
     .Requerid = true},
    {.Alias = "pEventoMotivoAlteracao",
     .CtrlType = pl::ntcComboBox,
     .CtrlNameValues = "Revisão Incidências=2;Alteração Legal=3",
     .Requerid = true},
    {.Alias = "pDataInicialVigencia",
     .Caption = "Competência Inicial Vigência",
     .Dicionario = "DICDATAMESANO",
     .Enabled = false},
};

std::span<const pl::ParamItemDef> TnMoxDPRelacEventoIncid::FormParams() const { return Form; }

void TnMoxDPRelacEventoIncid::CriarLista() {
  pl::TnClientDataSet& ds = FLista;
  // Closed and cleared first, so that the fields are defined on an empty structure and a second
  // call does not add them twice.
  ds.Close();
  ds.FieldDefs().Clear();
  ds.AddField("CODIGOEVENTO", pl::ftSmallint, 0, true);
  ds.AddField("DESCREVENTO", pl::ftString, 50, true);
  ds.AddField("CODIGOEVENTOESOCIAL", pl::ftSmallint);
  // The incidence columns and the flags are required, so each row needs a value in them before it
  // is posted. That is why Executar replaces null flags with 0.
  for (const char* c : {"INCIDESOCIALCONTRSIND", "INCIDESOCIALCP", "INCIDESOCIALFGTS", "INCIDESOCIALIRRF"})
    ds.AddField(c, pl::ftSmallint, 0, true);
  for (const char* c : kFlags) ds.AddField(c, pl::ftSmallint, 0, true);
  ds.AddField("CODIGOESTRUT", pl::ftString, 12, true);
  ds.AddField("Conferido", pl::ftString, 1);
  ds.AddField("DataConfer", pl::ftDate);
  ds.AddField("Status", pl::ftSmallint);
  ds.AddField("TIPOEVENTO", pl::ftSmallint);
  ds.AddField("TETOREMUN", pl::ftString, 1);
  ds.AddField("CODIGOUSUARIO", pl::ftInteger);
  ds.AddField("DATAHORALCTO", pl::ftDate);
  ds.AddField("CODIGOEVENTOESOCIALDOMESTMEI", pl::ftInteger);
  ds.CreateDataSet();
  ds.FieldByName("DESCREVENTO")->DisplayLabel = "Descrição Evento";
  ds.FieldByName("CODIGOEVENTOESOCIAL")->DisplayLabel = "Código Natureza da Rubrica";
  ds.FieldByName("DataConfer")->DisplayLabel = "Data Conferência";
  // FindKey in the second pass of Executar searches by this index. It also fixes the order in
  // which rows are listed and saved.
  ds.SetIndexFieldNames("CodigoEvento");
}

void TnMoxDPRelacEventoIncid::DepoisConfigurar(pl::TnFrmVisual& form) {
  TnDMDovodOrozaTab::DepoisConfigurar(form);
  form.CriarLabel(
      "lblAtencao",
      "ATENÇÃO! \r\nEsta rotina tem o objetivo de auxiliar o usuário no relacionamento das Incidências "
      "Tributárias vinculadas \r\n ao saneamento dos dados para o eSocial do evento S-1010 - Tabela de "
      "Rubricas. \r\nDevido a existência de interpretações diferentes sobre as incidências tributárias: "
      "\r\nÉ DE RESPONSABILIDADE DO USUÁRIO a conferência e configuração de todos os eventos, sem "
      "exceção.\r\nNeste processo, após execução, serão alterados as Incidências Tributárias dos eventos "
      "para a sugerida pelo usuário.",
      "clRed");
  const int aba = CriarTab("Seleção");
  (void)aba;
  SetTemAlteracao(false);
  // The list needs its fields before the grid is created on it.
  CriarLista();
  pl::TnGradeTela& g = form.CriarGrade(&FLista, "nClientDataSet");
  g.Caption = "Eventos Incidências";
  g.SetChave("CODIGOEVENTO");
  // The status and the confirmation date are read-only because the code derives them. The
  // incidences, the flags and the nature stay open to the clerk, as does Conferido.
  g.SetColunasReadOnly(
      "CODIGOEVENTO;DESCREVENTO;CODIGOESTRUT;DataConfer;Status;TIPOEVENTO;TETOREMUN;CODIGOUSUARIO;"
      "DATAHORALCTO;CODIGOEVENTOESOCIALDOMESTMEI");
  // Runs before an edited row is stored, so any edit the clerk posts counts as confirming that
  // row, whichever column was changed.
  g.BeforePost = [this](pl::TnClientDataSet& ds) { ConfirmarLinha(ds); };
  form.CriarToolButton(
      "btnConferenciaAutomatica", "Gerar Conferência Automática", 167, [this] { ConferenciaAutomatica(); },
      "Ctrl+A");
}

std::unique_ptr<pl::TnClientDataSet> TnMoxDPRelacEventoIncid::AbrirCursorEvento() {
  // Codes up to 4999 are listed and 5000 is not. An event never confirmed qualifies whatever the
  // date. A null CODIGOESTRUT is left out as well, because "<>" is not true for null. The values
  // follow the order of the names in the text.
  auto ds = pl::ExecutarSQL(
      std::string("SELECT ") + kColunasEvento +
          " FROM EVENTO WHERE CODIGOEVENTO < :EventoBase AND (DATACONFER <= :DataConfer OR "
          "DATACONFER IS NULL) AND CODIGOESTRUT <> :pCodigoEstrut" +
          pl::FilterInterval("CodigoEvento", pl::Trim(Param("pCodigoEvento"))) + " order by 1",
      pl::VarArrayOf({5000, pl::Variant::FromDate(DataPesquisa()), "01.01.18.20"}));
  // Lets ConfirmarLinha find the stored record of an event with FindKey.
  ds->SetIndexFieldNames("CodigoEvento");
  return ds;
}

// Here the date comes before the code limit in the SQL, so the array starts with the date, unlike
// in AbrirCursorEvento. CODIGOEVENTOREF is part of the DISTINCT row: an event in the base of two
// contribution events comes out twice, and Executar finds it in the list the second time and edits
// it again.
std::unique_ptr<pl::TnClientDataSet> TnMoxDPRelacEventoIncid::AbrirCursorContribSind() {
  std::string colunas;
  for (const char* c : {"CODIGOEVENTO",
                        "DESCREVENTO",
                        "CODIGOESTRUT",
                        "TIPOEVENTO",
                        "REFEREVENTO",
                        "INSSMENSAL",
                        "INSS13",
                        "INSSFERIAS",
                        "INSSMENSALEMP",
                        "INSS13EMP",
                        "INSSFERIASEMP",
                        "FGTSMENSAL",
                        "FGTS13",
                        "FGTSFERIAS",
                        "IRRFMENSAL",
                        "IRRF13",
                        "IRRFFERIAS",
                        "IRRFLUCRO",
                        "INCIDESOCIALCP",
                        "INCIDESOCIALIRRF",
                        "INCIDESOCIALFGTS",
                        "LOCALINFORMEDIRF",
                        "INCIDESOCIALCONTRSIND",
                        "CODIGOEVENTOESOCIAL",
                        "DATACONFER"})
    colunas += std::string(colunas.empty() ? "" : ", ") + "EBB." + c;
  // The events in the base of a union-contribution event (reference 7,
  // structure 97.01).
  auto ds = pl::ExecutarSQL(
      "SELECT DISTINCT " + colunas +
          ", EB.CODIGOEVENTO AS CODIGOEVENTOREF, EREF.CODIGOESTRUT AS CODIGOESTRUTREF FROM EVENTO E JOIN "
          "EVENTOBASE "
          "EB ON EB.CODIGOEVENTO = E.CODIGOEVENTO JOIN EVENTO EBB ON EB.CODIGOEVENTOBASE = EBB.CODIGOEVENTO "
          "JOIN "
          "EVENTO EREF ON EREF.CODIGOEVENTO = EB.CODIGOEVENTO WHERE E.REFEREVENTO = 7 AND "
          "SUBSTRING(E.CODIGOESTRUT "
          "FROM 1 FOR 5) = '97.01' AND (EBB.DATACONFER <= :DataConfer OR EBB.DATACONFER IS NULL) AND "
          "EBB.CODIGOEVENTO < :EventoBase AND EBB.CODIGOESTRUT <> :pCodigoEstrut" +
          pl::FilterInterval("EBB.CodigoEvento", pl::Trim(Param("pCodigoEvento"))) + " order by 1",
      pl::VarArrayOf({pl::Variant::FromDate(DataPesquisa()), 5000, "01.01.18.20"}));
  ds->SetIndexFieldNames("CodigoEvento");
  return ds;
}

// The row against the stored incidences of the cursor's current record.
void TnMoxDPRelacEventoIncid::CalcularStatus(pl::TnClientDataSet& cursor) {
  // The cursor has to stand on the same event as the current row of FLista. The status is -1 for
  // different and unconfirmed, 0 for different and confirmed, 1 for equal and unconfirmed, 2 for
  // equal and confirmed. A stored INCIDESOCIALCP of 11 against a suggested 0 on an unconfirmed row
  // gives -1, and confirming it gives 0. The nature takes no part, so a row that differs only in
  // it counts as equal.
  bool difere = false;
  for (const char* c : kIncidencias)
    if (cursor.FieldByName(c)->AsInteger() != FLista.FieldByName(c)->AsInteger()) difere = true;
  const bool conferido = !FLista.FieldByName("DataConfer")->IsNull();
  FLista.FieldByName("Status")->SetAsInteger(difere ? (conferido ? 0 : -1) : (conferido ? 2 : 1));
}

void TnMoxDPRelacEventoIncid::Executar() {
  TnDMDovodOrozaTab::Executar();
  pl::TnFraProgresso& progresso = GetProgresso();
  progresso.MostrarSimples(nullptr);
  // The list, the snapshot and the cursors of an earlier run go first, so that a second run does
  // not mix its events with the old ones.
  FLista.EmptyDataSet();
  FLista.DisableControls();
  FOriginais.clear();
  FCurEvento.reset();
  FCurEventoContribSind.reset();
  FCurEvento = AbrirCursorEvento();
  FCurEventoContribSind = AbrirCursorContribSind();
  TnMoxORelacEventoIncid regras;
  // The rule methods take no arguments; this cursor is their only input here. They have to be
  // called while it stands on the event being listed.
  regras.SetCursorEvento(FCurEvento.get());
  progresso.ConfigurarProgressoTotal(FCurEvento->RecordCount() + FCurEventoContribSind->RecordCount());
  FCarregandoDados = true;
  // Turns the grid's controls back on, ends the loading state and hides the progress when the
  // method is left, also by an exception. With the loading state left on, ConfirmarLinha would
  // ignore the clerk's edits.
  struct TFim {
    TnMoxDPRelacEventoIncid& t;
    ~TFim() {
      t.FLista.EnableControls();
      t.FCarregandoDados = false;
      t.GetProgresso().Esconder();
    }
  } fim{*this};
  // Copies by name, so the order of columns in the queries does not matter. List columns that the
  // cursor lacks, such as Status and Conferido, are left for the code that follows.
  auto copiar = [this](pl::TnClientDataSet& cursor) {
    for (int i = 0; i < FLista.FieldCount(); ++i) {
      pl::TField* f = FLista.Fields(i);
      if (pl::TField* origem = cursor.FindField(f->FieldName())) f->SetValue(origem->AsVariant());
    }
  };
  auto conferido = [this] {
    FLista.FieldByName("Conferido")->SetAsString(FLista.FieldByName("DataConfer")->IsNull() ? "0" : "1");
  };
  for (FCurEvento->First(); !FCurEvento->Eof(); FCurEvento->Next()) {
    FLista.Append();
    copiar(*FCurEvento);
    // The suggestions go over the stored values just copied, so these lines must follow copiar.
    // The stored values remain in the cursor, which is what CalcularStatus compares with.
    FLista.FieldByName("INCIDESOCIALIRRF")->SetAsInteger(regras.IncidenciaIRRF());
    FLista.FieldByName("INCIDESOCIALCP")->SetAsInteger(regras.IncidenciaPS());
    FLista.FieldByName("INCIDESOCIALFGTS")->SetAsInteger(regras.IncidenciaFGTS());
    FLista.FieldByName("INCIDESOCIALCONTRSIND")->SetAsInteger(regras.IncidenciaContribSindical());
    // A result of 0 means the structure suggests no nature, and the stored one copied above is
    // kept.
    const int natureza = SugestaoNaturezaPorEstrutura(Texto(FCurEvento->FieldByName("CODIGOESTRUT")));
    if (natureza != 0) FLista.FieldByName("CODIGOEVENTOESOCIAL")->SetAsInteger(natureza);
    // required columns of an event without flags
    for (const char* c : kFlags)
      if (FLista.FieldByName(c)->IsNull()) FLista.FieldByName(c)->SetAsInteger(0);
    CalcularStatus(*FCurEvento);
    conferido();
    FLista.Post();
    progresso.IncProgressoTotal();
  }
  // The second pass covers the events in the base of a union contribution. A listed event is
  // edited in place, keeping what the first pass suggested for its other incidences; an event not
  // yet listed is added with its stored values.
  for (FCurEventoContribSind->First(); !FCurEventoContribSind->Eof(); FCurEventoContribSind->Next()) {
    pl::TnClientDataSet& c = *FCurEventoContribSind;
    if (FLista.FindKey({c.FieldByName("CODIGOEVENTO")->AsInteger()})) {
      FLista.Edit();
    } else {
      FLista.Append();
      copiar(c);
      for (const char* f : kFlags)
        if (FLista.FieldByName(f)->IsNull()) FLista.FieldByName(f)->SetAsInteger(0);
    }
    // Membership in the base decides the value 11 here and replaces what the rules suggested in
    // the first pass.
    FLista.FieldByName("INCIDESOCIALCONTRSIND")->SetAsInteger(11);
    // A stored value other than 11 is a difference by itself, so the status is set without
    // comparing the other incidences: -1 for an event never confirmed, 0 for one with a
    // confirmation date.
    if (c.FieldByName("INCIDESOCIALCONTRSIND")->AsInteger() != 11)
      FLista.FieldByName("Status")->SetAsInteger(FLista.FieldByName("DataConfer")->IsNull() ? -1 : 0);
    // Status is null only for a row added in this pass whose stored value is already 11; a row
    // found in the list brought its status along.
    if (FLista.FieldByName("Status")->IsNull()) CalcularStatus(c);
    conferido();
    FLista.Post();
    progresso.IncProgressoTotal();
  }
  // Taken once both passes are done, so the snapshot holds the suggestions and not the stored
  // values: a suggestion left as it is counts as unchanged. GravarHistorico compares position by
  // position, so both lists of names must keep the same order.
  for (FLista.First(); !FLista.Eof(); FLista.Next()) {
    std::vector<std::string> v;
    for (const char* c : {"CODIGOEVENTOESOCIAL", "INCIDESOCIALCP", "INCIDESOCIALIRRF", "TETOREMUN",
                          "INCIDESOCIALFGTS", "INCIDESOCIALCONTRSIND"})
      v.push_back(Texto(FLista.FieldByName(c)));
    FOriginais[FLista.FieldByName("CODIGOEVENTO")->AsInteger()] = std::move(v);
  }
  FLista.First();
}

void TnMoxDPRelacEventoIncid::ConfirmarLinha(pl::TnClientDataSet& ds) {
  // Only the edit of an existing row confirms it. A row being inserted, or one posted while the
  // list is loading, passes through untouched.
  if (ds.State() != pl::TDataSetState::dsEdit || FCarregandoDados) return;
  ds.FieldByName("Conferido")->SetAsString("1");
  // Set ahead of CalcularStatus, which reads this date, so a confirmed row ends as 0 or 2. The
  // time of day is kept here and dropped by the save.
  ds.FieldByName("DataConfer")->SetAsDateTime(pl::Now());
  const int evento = ds.FieldByName("CODIGOEVENTO")->AsInteger();
  // The event cursor is tried first and the union-contribution one serves events found only there.
  // FindKey also places the cursor on the record that CalcularStatus needs. If neither has the
  // event, the status stays as it was.
  if (FCurEvento && FCurEvento->FindKey({evento}))
    CalcularStatus(*FCurEvento);
  else if (FCurEventoContribSind && FCurEventoContribSind->FindKey({evento}))
    CalcularStatus(*FCurEventoContribSind);
  SetTemAlteracao(true);
}

void TnMoxDPRelacEventoIncid::ConferenciaAutomatica() {
  FLista.DisableControls();
  struct TFim {
    pl::TnClientDataSet& l;
    ~TFim() { l.EnableControls(); }
  } fim{FLista};
  // Goes through the whole list, so rows confirmed on an earlier day get today's date too and will
  // be written by the save. CODIGOEVENTO, the index field, is not changed, so posting does not
  // move a row while the loop advances.
  for (FLista.First(); !FLista.Eof(); FLista.Next()) {
    // Edit has to come first, because ConfirmarLinha returns at once unless the row is in the edit
    // state.
    FLista.Edit();
    FLista.FieldByName("Conferido")->SetAsString("1");
    ConfirmarLinha(FLista);
    FLista.Post();
  }
}

void TnMoxDPRelacEventoIncid::actGravarExecute(void* sender) {
  TnDMDovodOrozaTab::actGravarExecute(sender);
  // Stores a row the clerk is still editing, which also confirms it through BeforePost. Without
  // this, the loop would start with that edit still pending.
  if (FLista.State() != pl::TDataSetState::dsBrowse) FLista.Post();
  FLista.DisableControls();
  struct TFim {
    pl::TnClientDataSet& l;
    ~TFim() { l.EnableControls(); }
  } fim{FLista};
  pl::TnDMConexao* con = pl::nDMConexao();
  // The same number 1 is given to RollBack and Commit below; the three calls must go on agreeing.
  con->StartTransaction(1, true, false);
  try {
    // Read once, so that all rows are tested against, and stamped with, the same day.
    const pl::TDateTime hoje = pl::DateOf(pl::DataAtual());
    for (FLista.First(); !FLista.Eof(); FLista.Next()) {
      pl::TField* confer = FLista.FieldByName("DataConfer");
      // Compares days only. With hoje at 15/03, a row confirmed on 15/03 at 09:10 is written and
      // one from 14/03 is not, though its history entry is still made.
      if (!confer->IsNull() && pl::DateOf(confer->AsDateTime()) == hoje) {
        std::vector<pl::Variant> v;
        pl::TField* natureza = FLista.FieldByName("CODIGOEVENTOESOCIAL");
        // An empty nature is written as null and not as 0, so an event without one stays without
        // one.
        v.push_back(natureza->IsNull() ? pl::Variant::Null() : pl::Variant(natureza->AsInteger()));
        // The SQL text and the vector grow side by side and have to keep the same order: the
        // nature, 13 flags, 4 incidences, the date and the event, 20 values in all. The column
        // names joined into the text come from the constant arrays, while the values go as
        // parameters.
        std::string sql = "UPDATE EVENTO SET CODIGOEVENTOESOCIAL = :NATUREZA";
        for (const char* c : kFlags) {
          sql += std::string(", ") + c + " = :" + c;
          v.push_back(FLista.FieldByName(c)->AsInteger());
        }
        for (const char* c : kIncidencias) {
          sql += std::string(", ") + c + " = :" + c;
          v.push_back(FLista.FieldByName(c)->AsInteger());
        }
        sql += ", DATACONFER = :HOJE, TIPOALTERACAOESOCIAL = 3 WHERE CODIGOEVENTO = :EVENTO";
        v.push_back(pl::Variant::FromDate(hoje));
        v.push_back(FLista.FieldByName("CODIGOEVENTO")->AsInteger());
        pl::ExecutarSQLDireto(sql, pl::Variant(std::move(v)));
      }
      // Outside the test of the date, and inside the transaction's try, so a failing history entry
      // undoes the event updates as well.
      GravarHistorico(FLista);
    }
  } catch (...) {
    // Rolls back before reporting and then passes the exception on, so the list still counts as
    // changed and the clerk can save again.
    con->RollBack(1);
    MsgTree(pl::ntMsgErro, "Problemas ao gravar!");
    throw;
  }
  con->Commit(1);
  // Reached only after the commit succeeded; an exception from it leaves the changed mark set and
  // the success message unsaid.
  SetTemAlteracao(false);
  MsgTree(pl::ntMsgConfirmacao, "Gravado com sucesso!");
}

// Creates the history recorder for the current row, fills its parameters, runs it and destroys it
// again. This happens once per listed event, so no parameter value carries over from one event to
// the next.
void TnMoxDPRelacEventoIncid::GravarHistorico(pl::TnClientDataSet& ds) {
  static const char kDono[] = "RelacEventoIncid";
  pl::TnComponent* c = pl::CriarDM("TnMoxDPGravarEdicaoEventoHistorico", nullptr, kDono);
  // Declared before the cast is tested, so the component is destroyed on the exception below too.
  // Creation and destruction must name the same owner.
  struct TDestruir {
    ~TDestruir() { pl::DestruirDM("TnMoxDPGravarEdicaoEventoHistorico", kDono); }
  } destruir;
  auto* tela = dynamic_cast<pl::TnDMDovodOroza*>(c);
  if (tela == nullptr)
    throw pl::Exception("TnMoxDPGravarEdicaoEventoHistorico.Executar: não disponível ainda");
  tela->CriarForm();
  tela->SetExecucaoHost(false);
  // Shares this screen's message list, so what the recorder reports appears among the messages of
  // the save.
  tela->SetMsgTreeLista(GetMsgTreeLista());
  // Adds the parameter when the recorder does not declare it, so the same calls work whether or
  // not the alias is already there.
  auto definir = [tela](const char* alias, const std::string& valor) {
    if (!tela->npqDovodOroza->ParamExists(alias)) tela->AddParam(pl::ParamItemDef{.Alias = alias});
    tela->Item(alias).SetValue(valor);
  };
  const int evento = ds.FieldByName("CODIGOEVENTO")->AsInteger();
  const std::string motivo = pl::Trim(Param("pEventoMotivoAlteracao"));
  definir("PEVENTOMOTIVOALTERACAO", motivo);
  // A legal change passes on the start of validity typed by the clerk. A review passes the start
  // date of the event's latest history entry instead, looking no further than 01/12/2100. With
  // entries from 01/01/2020 and 01/06/2022 it sends 01/06/2022; with none, MAX gives null and
  // 01/01/1900 is sent.
  if (motivo == "3") {
    definir("PDATAINICIALVIGENCIA", Param("pDataInicialVigencia"));
  } else if (motivo == "2") {
    auto h = pl::ExecutarSQL(
        "SELECT MAX(DATAINICIAL) FROM EVENTOHISTORICO WHERE CODIGOEVENTO = :E AND DATAINICIAL "
        "<= :LIMITE",
        pl::VarArrayOf({evento, pl::Variant::FromDate(pl::EncodeDate(2100, 12, 1))}));
    const pl::TDateTime d = h->Fields(0)->IsNull() ? pl::EncodeDate(1900, 1, 1) : h->Fields(0)->AsDateTime();
    definir("DATAHISTORICO", pl::FormatDateTime("dd/mm/yyyy", d));
  }
  definir("CODIGOEVENTO", std::to_string(evento));
  // Each pair gives the recorder's parameter and the list column that fills it. The values go as
  // trimmed text, and a null goes as an empty string.
  const std::pair<const char*, const char*> campos[] = {
      {"PDESCREVENTO", "DESCREVENTO"},
      {"PTIPOEVENTO", "TIPOEVENTO"},
      {"PCODIGOEVENTOESOCIAL", "CODIGOEVENTOESOCIAL"},
      {"PINCIDESOCIALCP", "INCIDESOCIALCP"},
      {"PINCIDESOCIALIRRF", "INCIDESOCIALIRRF"},
      {"PTETOREMUN", "TETOREMUN"},
      {"PINCIDESOCIALFGTS", "INCIDESOCIALFGTS"},
      {"PINCIDESOCIALCONTRSIND", "INCIDESOCIALCONTRSIND"},
      {"PCODIGOEVENTOESOCIALDOMESTMEI", "CODIGOEVENTOESOCIALDOMESTMEI"},
      {"PDATAHORALCTO", "DATAHORALCTO"},
      {"PCODIGOUSUARIO", "CODIGOUSUARIO"}};
  for (const auto& [alias, campo] : campos) definir(alias, Texto(ds.FieldByName(campo)));
  // Same columns in the same order as the snapshot in Executar; a column added to one list only
  // would make every event look changed.
  std::vector<std::string> atuais;
  for (const char* c : {"CODIGOEVENTOESOCIAL", "INCIDESOCIALCP", "INCIDESOCIALIRRF", "TETOREMUN",
                        "INCIDESOCIALFGTS", "INCIDESOCIALCONTRSIND"})
    atuais.push_back(Texto(ds.FieldByName(c)));
  const auto orig = FOriginais.find(evento);
  // Sends "1" when a value differs from the listed one, or when the event has no snapshot. An
  // INCIDESOCIALCP listed as 11 and changed to 21 gives "1"; a row confirmed without other edits
  // gives "0".
  definir("PALTERACAOESOCIAL", orig == FOriginais.end() || orig->second != atuais ? "1" : "0");
  tela->Executar();
}

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnMoxDPRelacEventoIncid);
