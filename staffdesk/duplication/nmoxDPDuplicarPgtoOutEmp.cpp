/*
 * Lists the payments of a source competence for marking and inserts the marked ones into a target
 * competence. Executar calls SelecionarDados, which loads FCurPgto from the parameters and fills
 * the in-memory selection shown in the grid. The user's marks live in that selection only, and
 * AposMarcar keeps a company's header row and its payments in step. Duplicar then walks the
 * selection, positions FCurPgto on the matching source row and copies the full column set from
 * there. ValidarDado checks the competences before the run, and the action buttons stay disabled
 * until Executar has filled the selection.
 */
#include "staffdesk/duplication/nmoxDPDuplicarPgtoOutEmp.h"

#include <exception>
#include <string>
#include <tuple>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/Format.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/ledger/eSocialUtil.h"
#include "platform/screens/Grade.h"
#include "platform/screens/Painel.h"
#include "platform/ui/Dialogos.h"

using namespace pl;

namespace staffdesk {

namespace {

// The insert's values, in its order, by column of the loaded payment.
const char* const kColunasPgto[] = {
    "CODIGOEMPRESA",    "CODIGOOUTEMP",         "COMPET",
    "SEQ",              "CODIGOESTAB",          "CLASSIFORGAN",
    "DATAPGTO",         "NUMERODCTO",           "GPSORIGEM",
    "INDOPCCP",         "CODIGOIMPOSTOGPS",     "VARIACAOIMPOSTOGPS",
    "CODIGOIMPOSTOIRRF", "VARIACAOIMPOSTOIRRF", "PERCIRRF",
    "BASEIRRF",         "IRRETIDO",             "TIPOARREC",
    "TIPOPAGAMENTO",    "TIPORECURSOASSOCDESP", "CODIGORECURSOASSOCDESP",
    "CODIGOLOCALCTB",   "ORIGEMDADO",           "CODIGOCENTROCUSTO",
    "BASECP13",         "BASEFGTS",             "VALORCP",
    "CODIGOOUTEMPGPS",  "CHAVELCTOFISENT",      "DATAEMISSAO",
    "NUMERO",           "SERIE"};

// Counts calendar months and ignores the day. From November 2023 to February 2024 it gives 1 * 12
// + (2 - 11) = 3; the result is negative when the end comes before the start.
int MesesEntre(TDateTime inicio, TDateTime fim) {
  int a1, m1, d1, a2, m2, d2;
  DecodeDate(inicio, a1, m1, d1);
  DecodeDate(fim, a2, m2, d2);
  return (a2 - a1) * 12 + (m2 - m1);
}

// A filled parameter is brought to the first day of its month, the form in which competences are
// compared and bound to the queries. Blank text gives today's date.
TDateTime CompetenciaDoParametro(const std::string& texto, TDateTime valor) {
  return Trim(texto).empty() ? DateOf(Now()) : DateOf(StartOfTheMonth(valor));
}

}  // namespace

const ParamItemDef TnmoxDPDuplicarPgtoOutEmp::Form[] = {
    {.Alias = "pCompet",
     .Caption = "Competência de Origem",
     .Dicionario = "DICDATAMESANO",
     .Hint = "Mês/Ano de Competência",
     .Requerid = true,
     .Tipo = TnTipoValor::MesAno},
    {.Alias = "pCompetDestino",
     .Caption = "Competência de Destino",
     .Dicionario = "DICDATAMESANO",
     .Hint = "Mês/Ano de Competência Origem",
     .Requerid = true,
     .Tipo = TnTipoValor::MesAno},
    {.Alias = "pCodigoGrupoProc",
     .Caption = "Grupo Processamento",
     .Dicionario = "CodigoGrupoProc",
     .Consult = "nmoxDCGrupoProcessam",
     .Hint = "Código do Grupo de Processamento",
     .Tipo = TnTipoValor::Inteiro},
    {.Alias = "pEmpresas",
     .Caption = "Empresas",
     .Dicionario = "CodigoEmpresa",
     .ConsultMultSelect = true,
     .Hint = "Códigos das Empresas",
     .Tipo = TnTipoValor::Intervalo},
    {.Alias = "pEstabs",
     .Caption = "Filial",
     .Dicionario = "CodigoEstab",
     .ConsultMultSelect = true,
     .Hint = "Códigos das Filiais",
     .Tipo = TnTipoValor::Intervalo},
    {.Alias = "pClassifOrgan",
     .Caption = "Organograma",
     .ConsultMultSelect = true,
     .Hint = "Organogramas",
     .Tipo = TnTipoValor::Texto},
    {.Alias = "pOutraEmpresa",
     .Caption = "Outra Empresa",
     .Dicionario = "CodigoOutEmp",
     .ConsultMultSelect = true,
     .Hint = "Códigos das Outras Empresas",
     .Tipo = TnTipoValor::Intervalo},
};

std::span<const ParamItemDef> TnmoxDPDuplicarPgtoOutEmp::FormParams() const { return Form; }

void TnmoxDPDuplicarPgtoOutEmp::GerarPrincAction(const TnClassInfo& c, TnActionList& l, const TnNotifyEvent& e) {
  TnAction& a = NovaAction(c, l, e);
  a.Category = "03 Terceiros\\01 Outras Empresas";
  a.SetCaption("Duplicação Pgto. Outra Empresa");
  a.MenuIndex = 50;
  a.SetControlaDireito(true);
}

void TnmoxDPDuplicarPgtoOutEmp::DataModuleCreate() {
  TnDMDovodOrozaTab::DataModuleCreate();
  // The copy opens its own transaction.
  SetNaoCriarTrans(true);
  for (auto [nome, tipo, tam] :
       {std::tuple{"CodigoEmpresa", ftInteger, 0}, {"CodigoOutEmp", ftInteger, 0}, {"NomeOutEmp", ftString, 100},
        {"InscrFederal", ftString, 20}, {"Compet", ftDate, 0}, {"Seq", ftInteger, 0}, {"CodigoEstab", ftInteger, 0},
        {"NomeEstab", ftString, 100}, {"ClassifOrgan", ftString, 30}, {"DescrOrgan", ftString, 100},
        {"DataPgto", ftDate, 0}, {"Selecionado", ftString, 1}, {"NomeEmpresa", ftString, 100}})
    nClientDataSet.AddField(nome, tipo, tam);
  // The fields must all be added before the dataset is created from them.
  nClientDataSet.CreateDataSet();
  // This order serves two purposes: a header row, whose other-company code is 0, sorts ahead of
  // its company's payments, and FindKey in AposMarcar can find it by company and 0.
  nClientDataSet.SetIndexFieldNames("CodigoEmpresa;CodigoOutEmp");
  nDatasource = &nClientDataSet;
}

void TnmoxDPDuplicarPgtoOutEmp::DataModuleDestroy() {
  FCurPgto.reset();
  TnDMDovodOrozaTab::DataModuleDestroy();
}

void TnmoxDPDuplicarPgtoOutEmp::DepoisConfigurar(TnFrmVisual& form) {
  SetDBGridOrdenar(false);
  SetMsgTreeExibir(true);
  TnDMDovodOrozaTab::DepoisConfigurar(form);
  const int aba = CriarTab("Seleção");
  // The tab index counts from zero while the caption counts from one, so index 1 is shown as
  // "Seleção ( &2 )".
  form.Caption = Format("%s ( &%d )", {Variant("Seleção"), Variant(aba + 1)});
  SetTemAlteracao(false);
  TnGradeTela& g = form.CriarGrade(&nClientDataSet);
  // Two payments of one other company may share a sequence in different
  // establishments: the establishment completes the row's key.
  g.SetChave("CodigoEmpresa;CodigoOutEmp;Seq;CodigoEstab");
  g.SetColunasReadOnly("NomeOutEmp;InscrFederal;Compet;NomeEstab;ClassifOrgan;DescrOrgan;DataPgto;NomeEmpresa");
  // A mark edited straight in the grid takes the same path as one toggled by key.
  g.AfterPost = [this](TnClientDataSet&) { AposMarcar(); };
  FActionDuplicar = &form.CriarToolButton("actDuplicar", "Duplicar", 124, [this] { Duplicar(); }, "F6");
  // This button has an empty action of its own; the work is done by the three items created after
  // it.
  FToolButtonMarcar = &form.CriarToolButton("actMarcar", "Marcar", 196, [] {});
  // The marking popup's items.
  form.CriarToolButton("miMarcarTodos", "Marcar Todos os Lançamentos", -1,
                       [this] { Selecionar(TnSelecao::tnMarcar); }, "Ctrl+Shift+T");
  form.CriarToolButton("miLimparSelecao", "Limpar Seleção", -1, [this] { Selecionar(TnSelecao::tnDesmarcar); },
                       "Ctrl+Shift+L");
  form.CriarToolButton("InverterSeleo1", "Inverter Seleção", -1, [this] { Selecionar(TnSelecao::tnIverter); },
                       "Ctrl+Shift+I");
  // Both buttons wait for Executar, because Duplicar dereferences FCurPgto, which is empty until
  // the payments have been loaded.
  FActionDuplicar->Enabled = false;
  FToolButtonMarcar->Enabled = false;
}

void TnmoxDPDuplicarPgtoOutEmp::Refresh() {
  TnDMDovodOrozaTab::Refresh();
  // The active company is proposed only when no processing group is given; with a group the
  // company list is cleared, so that the group decides the companies.
  Item("pEmpresas").SetAsString(Trim(Param("pCodigoGrupoProc")).empty() ? PegarValorExternalVar("gCodigoEmpresa")
                                                                        : std::string());
}

void TnmoxDPDuplicarPgtoOutEmp::ValidarDado() {
  TnDMDovodOrozaTab::ValidarDado();
  if (Trim(Param("pCompet")).empty()) throw Exception("Competência Inválida!");
  if (Trim(Param("pCompetDestino")).empty()) throw Exception("Competência Inválida!");
  // Both dates are reduced to the first of the month, so the question below depends on month and
  // year alone. Equal competences pass without a question.
  const TDateTime origem = DateOf(StartOfTheMonth(Item("pCompet").GetAsDate()));
  const TDateTime destino = DateOf(StartOfTheMonth(Item("pCompetDestino").GetAsDate()));
  if (origem > destino &&
      nMessageDlg("Cometência de Destino é menor que a de Origem. Continuar assim mesmo?", mtConfirmation,
                  {"Sim", "Não"}) != 0)
    throw EAbort();
  ValidarPeriodoeSocial();
}

void TnmoxDPDuplicarPgtoOutEmp::ValidarPeriodoeSocial() {
  const int grupo = StrToIntDef(Trim(Param("pCodigoGrupoProc")), 0);
  // The companies are resolved with the same call as in CarregarCurPagto, so the check covers the
  // companies whose payments will be listed. Only the target competence is checked, as that is
  // where rows are written.
  auto lista = CriarListaEmpresa(EmpresasGrupoCalculo(grupo, Param("pEmpresas"), true));
  const TDateTime compet = DateOf(StartOfTheMonth(Item("pCompetDestino").GetAsDate()));
  for (lista->First(); !lista->Eof(); lista->Next())
    ValidarPeriodoApuracaoeSocial(lista->FieldByName("CODIGOEMPRESA")->AsInteger(), compet, 1, false, 0, 0, "");
}

void TnmoxDPDuplicarPgtoOutEmp::Executar() {
  TnDMDovodOrozaTab::Executar();
  SelecionarDados();
  // The pointers stay null until DepoisConfigurar has created the buttons, hence the tests.
  if (FActionDuplicar) FActionDuplicar->Enabled = true;
  if (FToolButtonMarcar) FToolButtonMarcar->Enabled = true;
}

// Turns the parameters into members and runs the source query. FCompet and FCompetDestino set here
// are also what PreparaDataPgto works with, so this must run before a date is computed.
void TnmoxDPDuplicarPgtoOutEmp::CarregarCurPagto() {
  const int grupo = StrToIntDef(Trim(Param("pCodigoGrupoProc")), 0);
  FEmpresas = EmpresasGrupoCalculo(grupo, Param("pEmpresas"), true);
  FCompet = CompetenciaDoParametro(Param("pCompet"), Item("pCompet").GetAsDate());
  FCompetDestino = CompetenciaDoParametro(Param("pCompetDestino"), Item("pCompetDestino").GetAsDate());
  FEstabs = Trim(Param("pEstabs"));
  FClassifOrgan = Trim(Param("pClassifOrgan"));
  FOutraEmp = Trim(Param("pOutraEmpresa"));
  std::string filtros;
  // Each non-blank list adds one condition to the query text; a blank one adds nothing and so does
  // not restrict the payments. The organogram is filtered as text, the other three as numbers.
  for (auto [coluna, lista, tipo] : {std::tuple{"P.CODIGOEMPRESA", &FEmpresas, int(tiNumeric)},
                                     {"P.CODIGOESTAB", &FEstabs, int(tiNumeric)},
                                     {"P.CLASSIFORGAN", &FClassifOrgan, int(tiString)},
                                     {"P.CODIGOOUTEMP", &FOutraEmp, int(tiNumeric)}})
    if (!Trim(*lista).empty()) filtros += " " + FilterInterval(coluna, *lista, tipo, 0, true);
  // The previous cursor is released before the new query runs, so a failing query leaves FCurPgto
  // empty instead of holding rows of other parameters.
  FCurPgto.reset();
  FCurPgto = ExecutarSQL(Format(PegarSQL("OutraEmpPgto20"), {Variant(filtros)}), Variant::FromDate(FCompet));
}

void TnmoxDPDuplicarPgtoOutEmp::SelecionarDados() {
  LimparMsgTreeLista();
  CarregarCurPagto();
  TnClientDataSet& ds = nClientDataSet;
  TnClientDataSet& p = *FCurPgto;
  ds.DisableControls();
  ds.EmptyDataSet();
  // Header rows are produced on the desktop only; on the web the selection holds just payments.
  const bool desktop = !EhWebOrWebExe();
  int anterior = -1;
  // The loop has no step of its own: a header row is added without moving the source cursor, and
  // the same payment is then visited again as a detail row. For payments A and B of company 1 and
  // C of company 2, the desktop rows are header 1, A, B, header 2, C.
  for (p.First(); !p.Eof();) {
    const int empresa = p.FieldByName("CODIGOEMPRESA")->AsInteger();
    ds.Append();
    ds.FieldByName("CodigoEmpresa")->SetAsInteger(empresa);
    ds.FieldByName("NomeEmpresa")->SetValue(p.FieldByName("NOMEEMPRESA")->AsVariant());
    if (desktop && empresa != anterior) {
      // Code 0 is what marks a header row for EhLinhaEmpresa, SelecionouRegistroDuplicar and the
      // FindKey in AposMarcar.
      ds.FieldByName("CodigoOutEmp")->SetAsInteger(0);
    } else {
      for (auto [campo, coluna] : {std::pair{"CodigoOutEmp", "CODIGOOUTEMP"}, {"NomeOutEmp", "NOMEOUTEMP"},
                                   {"InscrFederal", "INSCRFEDERAL"}, {"Compet", "COMPET"}, {"Seq", "SEQ"},
                                   {"CodigoEstab", "CODIGOESTAB"}, {"NomeEstab", "NOMEESTAB"},
                                   {"ClassifOrgan", "CLASSIFORGAN"}, {"DescrOrgan", "DESCRORGAN"},
                                   {"DataPgto", "DATAPGTO"}})
        ds.FieldByName(campo)->SetValue(p.FieldByName(coluna)->AsVariant());
      // Payments start out marked. The header's mark is left unset, which the toggles treat as
      // marked because they test for "0".
      ds.FieldByName("Selecionado")->SetAsString("1");
      p.Next();
    }
    // Remembering the company after both kinds of row is what makes the next pass add the payment
    // and not a second header.
    anterior = empresa;
    ds.Post();
  }
  ds.First();
  ds.EnableControls();
}

bool TnmoxDPDuplicarPgtoOutEmp::EhLinhaEmpresa() {
  return nClientDataSet.FieldByName("CodigoOutEmp")->AsInteger() == 0;
}

// Applies one operation to the whole selection, headers included, so there is nothing left to
// spread between header and payments afterwards.
void TnmoxDPDuplicarPgtoOutEmp::Selecionar(TnSelecao operacao) {
  TnClientDataSet& ds = nClientDataSet;
  ds.DisableControls();
  for (ds.First(); !ds.Eof(); ds.Next()) {
    TField* m = ds.FieldByName("Selecionado");
    std::string novo;
    switch (operacao) {
      case TnSelecao::tnMarcar: novo = "1"; break;
      case TnSelecao::tnDesmarcar: novo = "0"; break;
      // Only "0" turns into "1"; an unset header mark becomes "0", the same rule as in
      // nDBGridKeyDown.
      case TnSelecao::tnIverter: novo = m->AsString() == "0" ? "1" : "0"; break;
    }
    ds.Edit();
    m->SetAsString(novo);
    ds.Post();
  }
  ds.First();
  ds.EnableControls();
}

void TnmoxDPDuplicarPgtoOutEmp::nDBGridKeyDown(int tecla) {
  // 13 is Enter and 32 is Space; other keys leave the row alone.
  if (tecla != 13 && tecla != 32) return;
  TnClientDataSet& ds = nClientDataSet;
  if (ds.IsEmpty()) return;
  ds.Edit();
  TField* m = ds.FieldByName("Selecionado");
  m->SetAsString(m->AsString() == "0" ? "1" : "0");
  ds.Post();
  AposMarcar();
}

// Spreads the mark of the current row. A changed header passes its mark to its company's payments,
// while a changed payment may clear the header. The cursor ends on the row it started from, so
// that the user keeps the same position in the grid.
void TnmoxDPDuplicarPgtoOutEmp::AposMarcar() {
  // The posts made below may raise AfterPost again; the flag stops that nested call from starting
  // another spread.
  if (marcando_) return;
  marcando_ = true;
  // The destructor lowers the flag on every way out. Left raised after an exception, it would make
  // later marks be ignored.
  struct TFim {
    bool& b;
    ~TFim() { b = false; }
  } fim{marcando_};
  TnClientDataSet& ds = nClientDataSet;
  ds.DisableControls();
  const int empresa = ds.FieldByName("CodigoEmpresa")->AsInteger();
  if (!EhLinhaEmpresa()) {
    const TBookmark aqui = ds.GetBookmark();
    // On the web there is no header, so the search finds nothing and the marks stay as they are.
    if (ds.FindKey({Variant(empresa), Variant(0)})) {
      bool algumDesmarcado = false;
      const TBookmark cabecalho = ds.GetBookmark();
      // Scans the rows that follow the header until the company changes. This depends on the
      // index, which keeps a company's rows together.
      for (ds.Next(); !ds.Eof() && ds.FieldByName("CodigoEmpresa")->AsInteger() == empresa; ds.Next())
        if (ds.FieldByName("Selecionado")->AsString() == "0") algumDesmarcado = true;
      // One unmarked payment is enough to clear the header. With payments marked 1, 0, 1 the
      // header becomes "0"; with 1, 1, 1 it is not touched.
      if (algumDesmarcado) {
        ds.GotoBookmark(cabecalho);
        ds.Edit();
        ds.FieldByName("Selecionado")->SetAsString("0");
        ds.Post();
      }
    }
    if (ds.BookmarkValid(aqui)) ds.GotoBookmark(aqui);
  } else {
    // The mark is read before the cursor moves, since the loop below leaves the header row.
    const std::string marca = ds.FieldByName("Selecionado")->AsString();
    const TBookmark aqui = ds.GetBookmark();
    for (ds.Next(); !ds.Eof() && ds.FieldByName("CodigoEmpresa")->AsInteger() == empresa; ds.Next()) {
      ds.Edit();
      ds.FieldByName("Selecionado")->SetAsString(marca);
      ds.Post();
    }
    ds.GotoBookmark(aqui);
  }
  ds.EnableControls();
}

// Decides whether the current selection row is to be copied and, as a side effect, positions
// FCurPgto on its source payment. Duplicar reads the source columns right after a true result, so
// the two calls belong together.
bool TnmoxDPDuplicarPgtoOutEmp::SelecionouRegistroDuplicar() {
  TnClientDataSet& ds = nClientDataSet;
  // A header row has no payment behind it.
  if (ds.FieldByName("CodigoOutEmp")->AsInteger() == 0 || !FCurPgto) return false;
  const Variant chave = VarArrayOf({ds.FieldByName("CodigoEmpresa")->AsVariant(),
                                    ds.FieldByName("CodigoOutEmp")->AsVariant(), ds.FieldByName("Compet")->AsVariant(),
                                    ds.FieldByName("Seq")->AsVariant(), ds.FieldByName("CodigoEstab")->AsVariant()});
  if (!FCurPgto->Locate("CODIGOEMPRESA;CODIGOOUTEMP;COMPET;SEQ;CODIGOESTAB", chave)) return false;
  // On the web the rows present in the selection are taken without looking at the mark; elsewhere
  // the mark must be "1".
  return EhWebOrWebExe() || ds.FieldByName("Selecionado")->AsString() == "1";
}

// Shifts the date by the months between the competences and keeps it within the target month. From
// January to February 2024, a payment of 10 January moves to 10 February. One of 5 February would
// land on 5 March, outside the target, so it becomes 29 February.
TDateTime TnmoxDPDuplicarPgtoOutEmp::PreparaDataPgto(TDateTime dataPgto) const {
  const TDateTime data = IncMonth(DateOf(dataPgto), MesesEntre(FCompet, FCompetDestino));
  if (DateOf(StartOfTheMonth(data)) == DateOf(FCompetDestino)) return data;
  return DateOf(EndOfTheMonth(FCompetDestino));
}

void TnmoxDPDuplicarPgtoOutEmp::Duplicar() {
  LimparMsgTreeLista();
  int quantidade = 0;
  // Holds the last answer: -1 before a question, 0 to abort, 1 to go on and ask again at the next
  // failure, 2 to go on without further questions.
  int resposta = -1;
  // On the web the source payments and the competences are loaded again from the parameters;
  // elsewhere those left by Executar are used.
  if (EhWebOrWebExe()) CarregarCurPagto();
  TnClientDataSet& ds = nClientDataSet;
  TnClientDataSet& p = *FCurPgto;
  bool abortado = false;
  try {
    TTransacao transacao;
    for (ds.First(); !ds.Eof(); ds.Next()) {
      if (!SelecionouRegistroDuplicar()) continue;
      std::vector<Variant> valores;
      // The values follow the order of kColunasPgto, which is also the order of the insert's
      // parameters. Position 2 is COMPET and position 6 is DATAPGTO, so a column inserted before
      // them shifts the two replacements below.
      for (const char* c : kColunasPgto) valores.push_back(p.FieldByName(c)->AsVariant());
      valores[2] = Variant::FromDate(FCompetDestino);
      // A payment without a date is copied without one.
      if (!p.FieldByName("DATAPGTO")->IsNull())
        valores[6] = Variant::FromDate(PreparaDataPgto(p.FieldByName("DATAPGTO")->AsDateTime()));
      // The payment and its services are copied together or not at all.
      TSavePoint ponto;
      try {
        const std::vector<Variant>& v = valores;
        ExecutarSQLDireto("OutraEmpPgtoIns1", VarArrayOf({v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10], v[11], v[12], v[13], v[14], v[15], v[16], v[17], v[18], v[19], v[20], v[21], v[22], v[23], v[24], v[25], v[26], v[27], v[28], v[29], v[30], v[31]}));
        // The services are found by the source competence and written for the target one; the
        // remaining key values are the same on both sides, since the copy keeps company,
        // establishment and sequence.
        ExecutarSQLDireto("OutraEmpPgto21",
                          VarArrayOf({Variant::FromDate(FCompetDestino), p.FieldByName("CODIGOEMPRESA")->AsVariant(),
                                      p.FieldByName("CODIGOESTAB")->AsVariant(), p.FieldByName("COMPET")->AsVariant(),
                                      p.FieldByName("SEQ")->AsVariant()}));
        ponto.Liberar();
        // Counted only after both statements have run and the save point is released.
        ++quantidade;
      } catch (const std::exception& e) {
        // Undoes this payment alone before asking, so the copies already made remain if the user
        // chooses to go on.
        ponto.Desfazer();
        if (resposta < 2) {
          // Substituto: the suite's translation of database messages — the database's own message,
          // untranslated.
          resposta = nMessageDlg("Problema ao Duplicar!\r\rEmpresa: " + ds.FieldByName("CodigoEmpresa")->AsString() +
                                     "  Outra Empresa: " + ds.FieldByName("CodigoOutEmp")->AsString() +
                                     "  Seq: " + ds.FieldByName("Seq")->AsString() + ".\r" + e.what() + "\r\r" +
                                     "Deseja abortar a duplicação?",
                                 mtConfirmation, {"Sim", "Não", "Não para Todos"});
          if (resposta == 0) {
            abortado = true;
            break;
          }
        }
      }
    }
    // An aborted run skips the commit, so none of its copies is confirmed, including those that
    // had succeeded before the failure.
    if (!abortado) {
      MostrarResultado(quantidade);
      transacao.Commit();
    }
  } catch (const std::exception&) {
    abortado = true;
  }
  if (abortado) MsgTree(0, "Nenhum Pagamento Duplicado!");
  // Asks the payment data module to refresh, so that an open payment screen can show the new rows.
  if (!EhWebOrWebExe()) AtualizarDM("TnMoxDMOutraEmpPgto", {}, 0);
}

void TnmoxDPDuplicarPgtoOutEmp::MostrarResultado(int quantidade) {
  const std::string texto = quantidade < 1 ? std::string("Nenhum Pagamento Duplicado!")
                                           : Format("Duplicado [%0:s] Pagamentos com Sucesso!",
                                                    {Variant(std::to_string(quantidade))});
  if (EhWebOrWebExe())
    nMessageDlg(texto, mtInformation, {"Ok"});
  else
    MsgTree(quantidade < 1 ? 4 : 5, texto);
}

PL_REGISTER_CLASS(TnmoxDPDuplicarPgtoOutEmp);

}  // namespace staffdesk
