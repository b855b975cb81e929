/*
 * Loads the employees who can be allocated, lets the frame compose allocations from the panel
 * values, and writes the result as allocation and location rows. ValidarDado sends the panel
 * through the setters, which keep each value both here and in the frame, and Executar then fills
 * the frame's employee list with those values. Once Executar has finished, leaving a panel item
 * updates the frame directly, and SetAlocacao takes the opposite path, from the frame's current
 * allocation back to the panel. Gravar walks the composed rows in one transaction with a savepoint
 * per employee. It relies on the cursor of last locations that Executar left behind.
 */
#include "staffdesk/contractutil/nMoxDPAlocacaoMaoObra.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/Format.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/ledger/TipoContratoDuracao.h"
#include "platform/ledger/eSocialMox.h"
#include "platform/screens/Excecoes.h"
#include "platform/ui/Aviso.h"
#include "platform/ui/Dialogos.h"
#include "platform/ui/Progresso.h"
#include "staffdesk/contractutil/nMoxFrmAlocacaoMaoObra.h"

using namespace pl;

namespace staffdesk {

namespace {

// Blank or non-numeric text becomes 0, so callers treat 0 as "not informed".
int Inteiro(std::string_view s) { return StrToIntDef(Trim(s), 0); }

// Drops the time of day so that dates compare by day; a null field gives 0, which the callers read
// as "no date".
TDateTime Data(const TField* f) { return f->IsNull() ? 0 : DateOf(f->AsDateTime()); }

// Takes over the result set and returns the first field of its first row, trimmed. No row and a
// null field both give an empty string, so callers cannot tell the two apart.
std::string Texto(std::unique_ptr<TnClientDataSet> ds) {
  return ds->IsEmpty() || ds->Fields(0)->IsNull() ? std::string() : Trim(ds->Fields(0)->AsString());
}

}  // namespace

void TnMoxDPAlocacaoMaoObra::GerarPrincAction(const TnClassInfo& c, TnActionList& l, const TnNotifyEvent& e) {
  TnAction& a = NovaAction(c, l, e);
  a.Category = "08 Utilitários";
  a.SetCaption("Alocação de Mão de Obra");
}

// Two pairs of items look alike but differ in use: pCodigoFilial and pCodigoOrgan are the
// destination of the allocation and start hidden, while pCodigoEstab and pClassifOrgan, with
// pCodigoFuncContr, only filter which employees are loaded. The cost centre's expression takes the
// value found for the company and taker when there is one, and otherwise keeps what the item
// already holds.
const ParamItemDef TnMoxDPAlocacaoMaoObra::Form[] = {
    {.Alias = "pCodigoEmpresa", .Caption = "Código da Empresa", .Dicionario = "CodigoEmpresa",
     .Hint = "Informe o código da empresa", .CaptionSeparador = "Locação", .Tipo = TnTipoValor::Inteiro},
    {.Alias = "pDataInicial", .Caption = "Data Inicial", .Dicionario = "DataInicial", .Requerid = true,
     .Tipo = TnTipoValor::Data},
    {.Alias = "pDataFinal", .Caption = "Data Final", .Dicionario = "DataFinal", .Requerid = true,
     .Tipo = TnTipoValor::Data},
    {.Alias = "pCodigoOutEmp", .Caption = "Outra Empresa", .Dicionario = "CodigoOutEmpEmp", .Requerid = true,
     .Tipo = TnTipoValor::Inteiro},
    {.Alias = "pCodigoCentroCusto", .Caption = "Centro de Custo", .Dicionario = "CodigoCentroCusto",
     .ExprValue = "IF(IGUAL(EXTERNO(\"PEGARCENTROCUSTOOUTRAEMPRESA\" ,[PCODIGOEMPRESA,PCODIGOOUTEMP]), \"\"), "
                  "PCODIGOCENTROCUSTO, EXTERNO(\"PEGARCENTROCUSTOOUTRAEMPRESA\" ,[PCODIGOEMPRESA,PCODIGOOUTEMP]))"},
    {.Alias = "pCodigoFilial", .Caption = "Filial", .Dicionario = "CodigoEstab", .Hint = "Selecione as filiais",
     .Visible = false, .Tipo = TnTipoValor::Inteiro},
    {.Alias = "pCodigoOrgan", .Caption = "Organograma", .Dicionario = "ClassifOrgan",
     .Hint = "Informe os organogramas", .Visible = false},
    {.Alias = "pCodigoMotivo", .Caption = "Motivo", .Dicionario = "CodigoMotivo", .Requerid = true,
     .Tipo = TnTipoValor::Inteiro},
    {.Alias = "pCodigoEstab", .Caption = "Código da Filial", .Dicionario = "CodigoEstab", .ConsultMultSelect = true,
     .Hint = "Selecione as filiais", .CaptionSeparador = "Filtros", .Tipo = TnTipoValor::Intervalo},
    {.Alias = "pClassifOrgan", .Caption = "Organograma", .Dicionario = "ClassifOrgan", .ConsultMultSelect = true,
     .Hint = "Informe os organogramas"},
    {.Alias = "pCodigoFuncContr", .Caption = "Funcionários", .Dicionario = "CodigoFuncContr",
     .ConsultMultSelect = true, .Tipo = TnTipoValor::Intervalo},
};

std::span<const ParamItemDef> TnMoxDPAlocacaoMaoObra::FormParams() const { return Form; }

// Constructor and destructor are defined here because the header only forward-declares the classes
// held by its unique_ptr members; destroying those needs the complete types included above.
TnMoxDPAlocacaoMaoObra::TnMoxDPAlocacaoMaoObra() = default;
TnMoxDPAlocacaoMaoObra::~TnMoxDPAlocacaoMaoObra() = default;

void TnMoxDPAlocacaoMaoObra::DataModuleCreate() {
  TnDMDovodOroza::DataModuleCreate();
  // The save runs its own transaction; the load writes nothing.
  SetNaoCriarTrans(true);
}

TDateTime TnMoxDPAlocacaoMaoObra::DataCorteTemporario(int empresa) {
  // A year earlier for a company reporting in the restricted production environment.
  const TeSocialCFGEmpresa cfg = eSocialMox().PegarCFGEmpresa(empresa, true);
  // A company without a configuration takes the later date, 22 April 2024; only an existing
  // configuration with environment type 2 gives 22 April 2023.
  return cfg.Existe && cfg.TipoAmbiente == 2 ? EncodeDate(2023, 4, 22) : EncodeDate(2024, 4, 22);
}

// Prepares the screen after the base class has configured it. The frame must be created here,
// before any validation or execution, because every setter writes through Frame().
void TnMoxDPAlocacaoMaoObra::DepoisConfigurar(TnFrmVisual& form) {
  SetMsgTreeExibir(true);
  TnDMDovodOroza::DepoisConfigurar(form);
  form.Caption = "Alocação de Mão de Obra";
  // Without a window the frame is still the allocations' store.
  FnFrmGridGrid = std::make_unique<TnMoxFrmAlocacaoMaoObra>();
  // The callback holds a bare pointer to this module, which also owns the frame.
  FnFrmGridGrid->OnSetAlocacao = [this] { SetAlocacao(); };
  // A company already present in the item is kept; the active company only fills a blank one. The
  // item is then hidden, so the user does not change it on the panel.
  if (Param("pCodigoEmpresa").empty()) Item("pCodigoEmpresa").SetValue(PegarValorExternalVar("gCodigoEmpresaAtiva"));
  EdVisibleField("pCodigoEmpresa", false);
  form.CriarToolButton("Gravar", "Gravar Locações de Mão de Obra", 167, [this] { Gravar(); }, "F6");
  const int ativa = Inteiro(PegarValorExternalVar("gCodigoEmpresaAtiva"));
  const bool rateio =
      Texto(ExecutarSQL("SELECT RATEIOGERENCIAL FROM CFGEMPRESAMOX WHERE CODIGOEMPRESA = :E", Variant(ativa))) == "1";
  // Without managerial apportionment the item is disabled and also cleared, so that no earlier
  // cost centre stays behind in it. SetCodigoCentroCusto tests the same enabled state again and
  // forces 0.
  EdEnabledField("pCodigoCentroCusto", rateio);
  if (!rateio) Item("pCodigoCentroCusto").SetValue("");
  // Restricts the lookup to certain types of other company. The parentheses matter: without them
  // an existing condition joined by AND would bind only to the first type, and the remaining ORs
  // would let other rows in.
  EdFindFieldControl("pCodigoOutEmp").OnFiltroLookup = [](TnFraControle&, std::string& condicao) {
    if (!Trim(condicao).empty()) condicao += " AND ";
    condicao += "(TIPOOUTEMP = 1 OR TIPOOUTEMP = 2 OR TIPOOUTEMP = 10 OR TIPOOUTEMP = 11 OR TIPOOUTEMP = 12 OR "
                "TIPOOUTEMP = 13 OR TIPOOUTEMP = 14 OR TIPOOUTEMP = 15)";
  };
}

// Like the setters below, it stores the value twice, here for validation and queries and in the
// frame for the allocations composed there. Assigning the field directly would leave the frame
// with the old value.
void TnMoxDPAlocacaoMaoObra::SetCodigoEmpresa(int v) {
  FCodigoEmpresa = v;
  Frame().CodigoEmpresa = v;
}
void TnMoxDPAlocacaoMaoObra::SetDataInicial(TDateTime v) {
  FDataInicial = v;
  Frame().DataInicial = v;
}
void TnMoxDPAlocacaoMaoObra::SetDataFinal(TDateTime v) {
  FDataFinal = v;
  Frame().DataFinal = v;
}
// The name shown in the frame is looked up at the same time; an unknown code leaves it empty
// without raising an error.
void TnMoxDPAlocacaoMaoObra::SetCodigoOutEmp(int v) {
  FCodigoOutEmp = v;
  Frame().CodigoOutEmp = v;
  Frame().NomeOutEmp =
      Texto(ExecutarSQL("SELECT NOMEOUTEMP FROM OUTRAEMPRESA WHERE CODIGOOUTEMP = :O", Variant(v)));
}
void TnMoxDPAlocacaoMaoObra::SetCodigoCentroCusto(double v) {
  // A disabled item (no managerial apportionment) gives no cost centre.
  if (!EdEnabledField("pCodigoCentroCusto")) v = 0;
  FCodigoCentroCusto = v;
  Frame().CodigoCentroCusto = v;
  // The cost centre is held as a double but bound to the query as a 64-bit whole number. Code 0
  // means none, so it skips the query and clears the description.
  Frame().NomeCentroCusto =
      v == 0 ? std::string()
             : Texto(ExecutarSQL("SELECT DESCRCENTROCUSTO FROM CENTROCUSTO WHERE CODIGOCENTROCUSTO = :C",
                                 Variant(static_cast<std::int64_t>(v))));
}
void TnMoxDPAlocacaoMaoObra::SetCodigoMotivo(int v) {
  FCodigoMotivo = v;
  Frame().CodigoMotivo = v;
  Frame().DescrMotivo = Texto(ExecutarSQL("SELECT DESCRMOTIVO FROM MOTIVO WHERE CODIGOMOTIVO = :M", Variant(v)));
}
// The branch name is looked up within FCodigoEmpresa, so the company has to be set first.
void TnMoxDPAlocacaoMaoObra::SetCodigoEstab(int v) {
  FCodigoEstab = v;
  Frame().CodigoEstab = v;
  Frame().NomeEstab = Texto(ExecutarSQL("SELECT NOMEESTAB FROM ESTAB WHERE CODIGOEMPRESA = :E AND CODIGOESTAB = :S",
                                        VarArrayOf({FCodigoEmpresa, v})));
}
// Looks up the description by company, branch and classification, so both SetCodigoEmpresa and
// SetCodigoEstab must have run before it. ValidarDado later takes an empty description for a
// filled classification as "not registered".
void TnMoxDPAlocacaoMaoObra::SetClassifOrgan(const std::string& v) {
  FClassifOrgan = v;
  Frame().ClassifOrgan = v;
  Frame().DescrOrgan =
      v.empty() ? std::string()
                : Texto(ExecutarSQL("SELECT DESCRORGAN FROM ORGANOGRAMA WHERE CODIGOEMPRESA = :E AND CODIGOESTAB = :S "
                                    "AND CLASSIFORGAN = :C",
                                    VarArrayOf({FCodigoEmpresa, FCodigoEstab, v})));
}

// Reads the item's trimmed text, converts it and calls the matching setter: "3" in pCodigoFilial
// ends in SetCodigoEstab(3). Blank dates and codes become 0. The filter items and the company have
// no setter here, so passing their aliases does nothing.
void TnMoxDPAlocacaoMaoObra::AplicarItem(std::string_view alias) {
  const std::string v = Trim(Param(alias));
  if (SameText(alias, "pCodigoOutEmp")) SetCodigoOutEmp(Inteiro(v));
  if (SameText(alias, "pCodigoCentroCusto")) SetCodigoCentroCusto(StrToFloatDef(v, 0));
  if (SameText(alias, "pCodigoMotivo")) SetCodigoMotivo(Inteiro(v));
  if (SameText(alias, "pDataInicial")) SetDataInicial(v.empty() ? 0 : Item("pDataInicial").GetAsDate());
  if (SameText(alias, "pDataFinal")) SetDataFinal(v.empty() ? 0 : Item("pDataFinal").GetAsDate());
  if (SameText(alias, "pCodigoFilial")) SetCodigoEstab(Inteiro(v));
  if (SameText(alias, "pCodigoOrgan")) SetClassifOrgan(v);
}

// Before the first load there is nothing to keep in step, since ValidarDado applies all these
// items itself; afterwards each edit has to reach the frame at once.
void TnMoxDPAlocacaoMaoObra::npqDovodOrozaParamExit(TnpqParamItem& item) {
  TnDMDovodOroza::npqDovodOrozaParamExit(item);
  if (FExecutou) AplicarItem(item.Alias);
}

// Loads the panel into the fields and the frame, then checks it, stopping at the first problem.
// Because the values are applied before the checks, a refused panel still leaves its values in the
// fields and the frame.
void TnMoxDPAlocacaoMaoObra::ValidarDado() {
  TnDMDovodOroza::ValidarDado();
  SetCodigoEmpresa(Inteiro(Param("pCodigoEmpresa")));
  if (FCodigoEmpresa == 0) throw Exception("Empresa não selecionada! Selecione a empresa pelo F7.");
  // The order counts: pCodigoFilial comes before pCodigoOrgan because the organogram description
  // is searched within the branch just set.
  for (const char* a : {"pCodigoOutEmp", "pCodigoCentroCusto", "pCodigoMotivo", "pDataInicial", "pDataFinal",
                        "pCodigoFilial", "pCodigoOrgan"})
    AplicarItem(a);
  // Branch and organogram go together or not at all. Branch 3 with no organogram fails on
  // pCodigoOrgan, an organogram with no branch fails on pCodigoFilial, and leaving both blank asks
  // for an allocation without a new location.
  if (FCodigoEstab > 0 && FClassifOrgan.empty()) throw EnParam("pCodigoOrgan", "Organograma não informado.");
  if (FCodigoEstab <= 0 && !FClassifOrgan.empty()) throw EnParam("pCodigoFilial", "Filial não informada.");
  // Account type 2 is refused, since employees may only be placed on an analytic account. A
  // classification that does not exist gives an empty type, passes here and is caught by the last
  // check.
  if (!FClassifOrgan.empty() &&
      Texto(ExecutarSQL("SELECT TIPOCONTA FROM ORGANOGRAMA WHERE CODIGOEMPRESA = :E AND CODIGOESTAB = :S AND "
                        "CLASSIFORGAN = :C",
                        VarArrayOf({FCodigoEmpresa, FCodigoEstab, FClassifOrgan}))) == "2")
    throw EnParam("pCodigoOrgan", "Conta deve ser do Tipo Analítica!.");
  // Equal dates pass, so a one-day allocation is valid.
  if (FDataInicial > FDataFinal) throw EnParam("pDataInicial", "Data Inicial não pode ser maior que a Data Final.");
  // The type comes from the link between this company and the taker. A taker not linked to the
  // company gives 0 and is refused by the same test as a wrong type.
  const int tipo = Inteiro(Texto(ExecutarSQL(
      "SELECT TIPOOUTEMP FROM OUTRAEMPEMP WHERE CODIGOEMPRESA = :E AND CODIGOOUTEMP = :O",
      VarArrayOf({FCodigoEmpresa, FCodigoOutEmp}))));
  if (tipo != 1 && tipo != 2 && tipo != 13 && tipo != 15)
    throw EnParam("pCodigoOutEmp", "Tipo da Outra Empresa Inválida para Tomador de Serviço!");
  // Cost centre 0 means none was given and is not looked up.
  if (FCodigoCentroCusto != 0 &&
      ExecutarSQL("SELECT 1 FROM CENTROCUSTO WHERE CODIGOCENTROCUSTO = :C",
                  Variant(static_cast<std::int64_t>(FCodigoCentroCusto)))
          ->IsEmpty())
    throw EnParam("pCodigoCentroCusto", "Centro de Custo não cadastrado.");
  if (ExecutarSQL("SELECT 1 FROM MOTIVO WHERE CODIGOMOTIVO = :M", Variant(FCodigoMotivo))->IsEmpty())
    throw EnParam("pCodigoMotivo", "Motivo não cadastrado.");
  const std::string estabs = Trim(Param("pCodigoEstab"));
  if (!estabs.empty()) {
    // Each part is checked on its own, and a part that is not a whole number becomes 0 and is
    // passed over: "3;x;7" looks up only branches 3 and 7.
    for (const std::string& parte : StrToStrArray(estabs, ";")) {
      const int e = Inteiro(parte);
      if (e != 0 && ExecutarSQL("SELECT 1 FROM ESTAB WHERE CODIGOEMPRESA = :E AND CODIGOESTAB = :S",
                                VarArrayOf({FCodigoEmpresa, e}))
                        ->IsEmpty())
        throw EnParam("pCodigoEstab", "Filial não cadastrada.");
    }
  }
  if (!FClassifOrgan.empty() && Frame().DescrOrgan.empty())
    throw EnParam("pCodigoOrgan", "Organograma não cadastrado.");
}

// Builds the employee conditions from the filter items. They use the aliases FL and FC, so the
// query receiving them must define both, and Executar appends the text directly after a finished
// condition.
std::string TnMoxDPAlocacaoMaoObra::Filtro() const {
  return FilterInterval("FL.CodigoEstab", Trim(Param("pCodigoEstab"))) +
         FilterInterval("FL.ClassifOrgan", Trim(Param("pClassifOrgan")), tiString) +
         FilterInterval("FC.CodigoFuncContr", Trim(Param("pCodigoFuncContr")));
}

// Fills the frame with the active contracts that may be allocated, warns about the temporary
// workers left out, and keeps the last locations for Gravar. It works from the fields set by
// ValidarDado, not from the panel, except for the filters.
void TnMoxDPAlocacaoMaoObra::Executar() {
  TnDMDovodOroza::Executar();
  TnMoxFrmAlocacaoMaoObra& fr = Frame();
  // Emptied first so that a second run does not add to the previous list.
  fr.MemTableEhFunc.EmptyDataSet();
  const Variant corte = Variant::FromDate(DataCorteTemporario(FCodigoEmpresa));
  const Variant fim = Variant::FromDate(FDataFinal);
  // Joins each contract to its latest location on or before the final date; a contract with no
  // location by then drops out. The taker comes in by a left join, so a missing taker row does not
  // remove employees.
  const std::string localNaData =
      " JOIN FUNCLOCAL FL ON FL.CODIGOEMPRESA = FC.CODIGOEMPRESA AND FL.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR AND "
      "FL.DATATRANSF = (SELECT MAX(F2.DATATRANSF) FROM FUNCLOCAL F2 WHERE F2.CODIGOEMPRESA = FC.CODIGOEMPRESA AND "
      "F2.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR AND F2.DATATRANSF <= :pDataFinal) JOIN ESTAB E ON E.CODIGOEMPRESA = "
      "FL.CODIGOEMPRESA AND E.CODIGOESTAB = FL.CODIGOESTAB LEFT JOIN OUTRAEMPRESA OE ON OE.CODIGOOUTEMP = "
      ":pCodigoOutEmp ";
  // Shared by two queries: the first negates it to leave these workers out, the second uses it to
  // name them. The different fallbacks '' and '-' keep two missing registrations from counting as
  // equal, and they also avoid a null comparison, which under NOT would silently drop the
  // employee.
  const std::string temporario =
      "COALESCE(FC.CATEGESOCIAL, 0) = 106 AND COALESCE(E.INSCRFEDERAL, '') = COALESCE(OE.INSCRFEDERAL, '-') AND "
      "FC.DATAADM >= :PCORTE";
  // The parameter values stand in the order in which the names first appear, one per name although
  // :pDataFinal recurs. Moving a clause that introduces a parameter means moving its value as
  // well.
  auto ds = ExecutarSQL(
      "SELECT FC.CODIGOFUNCCONTR, FP.NOMEFUNC, (SELECT MAX(FO.DATAINICIAL) FROM FUNCOUTRAEMP FO WHERE "
      "FO.CODIGOEMPRESA = FC.CODIGOEMPRESA AND FO.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR AND FO.DATAINICIAL <= "
      ":pDataFinal) AS DATAULTTRANSF, FC.DATAADM, E.CODIGOESTAB FROM FUNCCONTRATO FC JOIN FUNCPESSOA FP ON "
      "FP.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA" +
          localNaData +
          "WHERE FC.CODIGOEMPRESA = :pCodigoEmpresa AND FC.DATADEM IS NULL AND FC.DATAADM <= :pDataFinal" + Filtro() +
          " AND NOT (" + temporario + ") ORDER BY FC.CODIGOFUNCCONTR",
      VarArrayOf({fim, FCodigoOutEmp, FCodigoEmpresa, corte}));
  TnAviso aviso(GetMsgTreeLista());
  TnFraProgresso& p = GetProgresso();
  p.MostrarSimples();
  p.ConfigurarProgressoTotal(*ds);
  TTipoContratoDuracao duracao;
  duracao.FOpcao = true;
  bool tituloDuracao = false;
  for (ds->First(); !ds->Eof(); ds->Next()) {
    p.IncProgressoTotal();
    const int contrato = ds->FieldByName("CODIGOFUNCCONTR")->AsInteger();
    // A contract ending before the initial date only produces a warning; the employee is still
    // added below. The title is issued once, ahead of the first such warning.
    if (!duracao.ValidarTipoContratoDuracao(FCodigoEmpresa, contrato, FDataInicial, 2)) {
      if (!tituloDuracao)
        aviso.AddTituloMensagem("Funcionário(s) com Data Inicial informada posterior à data de término.", ntMsgAviso);
      tituloDuracao = true;
      aviso.AddAviso("A Data Inicial informada é posterior à data de término " +
                     FormatDateTime("dd/mm/yyyy", duracao.PegarDataTerminoRetorno()) + " prevista para o contrato " +
                     IntToStr(contrato) + ".");
    }
    const TDateTime adm = Data(ds->FieldByName("DATAADM"));
    TDateTime ultima = Data(ds->FieldByName("DATAULTTRANSF"));
    // With no earlier allocation, the admission date stands in as the last transfer if it precedes
    // the initial date. For a start on 1 March, an admission on 10 January gives 10 January, while
    // one on 5 March leaves 0.
    if (ultima == 0 && adm < DateOf(FDataInicial)) ultima = adm;
    fr.AdicionarFuncionario(FCodigoEmpresa, contrato, ds->FieldByName("NOMEFUNC")->AsString(), adm, ultima);
  }
  aviso.Listar();
  p.Esconder();
  fr.ConfigurarFuncAlocado();

  // Finds the workers the first query excluded by the temporary rule, so that the user learns why
  // they are absent from the list.
  auto temp = ExecutarSQL(
      "SELECT FC.CODIGOFUNCCONTR, FP.NOMEFUNC FROM FUNCCONTRATO FC JOIN FUNCPESSOA FP ON FP.CODIGOFUNCPESSOA = "
      "FC.CODIGOFUNCPESSOA" +
          localNaData + "WHERE FC.CODIGOEMPRESA = :pCodigoEmpresa" +
          FilterInterval("FC.CodigoFuncContr", Trim(Param("pCodigoFuncContr"))) + " AND " + temporario +
          " ORDER BY FC.CODIGOFUNCCONTR",
      VarArrayOf({fim, FCodigoOutEmp, FCodigoEmpresa, corte}));
  if (!temp->IsEmpty()) {
    // The general warning becomes the parent node, and each employee's message is attached beneath
    // it.
    const TnNoMsg no = MsgTree(ntMsgAviso,
                               "Os funcionários com categoria do eSocial 106 - Trabalhador temporário devem ser "
                               "alocados em CNPJ/CPF diferente da própria empresa. Revise.");
    for (temp->First(); !temp->Eof(); temp->Next())
      MsgTree(ntMsgAviso,
              "Funcionário: " + temp->Fields(0)->AsString() + " - " + Trim(temp->Fields(1)->AsString()) + ".", no);
  }

  // Kept after the load for GravarFuncionario: the latest location of each contract up to the
  // initial date, from which it takes the RAIS admission type and the previous branch.
  FCursorUltimosFuncLocal = ExecutarSQL(
      "SELECT FL.CODIGOEMPRESA, FL.CODIGOFUNCCONTR, FL.DATATRANSF, FL.TIPOADMRAIS, FL.TIPOTRANSF, FL.TIPOADMCAGED, "
      "FL.CODIGOESTAB FROM FUNCCONTRATO FC JOIN FUNCLOCAL FL ON FL.CODIGOEMPRESA = FC.CODIGOEMPRESA AND "
      "FL.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR AND FL.DATATRANSF = (SELECT MAX(F2.DATATRANSF) FROM FUNCLOCAL F2 "
      "WHERE F2.CODIGOEMPRESA = FC.CODIGOEMPRESA AND F2.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR AND F2.DATATRANSF <= "
      ":pDataInicial) WHERE FC.CODIGOEMPRESA = :pCodigoEmpresa" +
          FilterInterval("FC.CodigoFuncContr", Trim(Param("pCodigoFuncContr"))) +
          " ORDER BY FL.CODIGOEMPRESA, FL.CODIGOFUNCCONTR, FL.DATATRANSF",
      VarArrayOf({Variant::FromDate(FDataInicial), FCodigoEmpresa}));
  FExecutou = true;
}

// Copies the frame's current allocation to the panel items and then applies them, so that panel,
// fields and frame agree again. With no allocation the panel is left as it is.
void TnMoxDPAlocacaoMaoObra::SetAlocacao() {
  const TnClientDataSet& a = Frame().MemTableEhAloc;
  if (a.IsEmpty()) return;
  auto data = [](const TField* f) { return f->IsNull() ? std::string() : FormatDateTime("dd/mm/yyyy", f->AsDateTime()); };
  Item("pDataInicial").SetValue(data(a.FieldByName("DataInicial")));
  Item("pDataFinal").SetValue(data(a.FieldByName("DataFinal")));
  Item("pCodigoOutEmp").SetValue(a.FieldByName("CodigoOutEmp")->AsString());
  const double cc = a.FieldByName("CodigoCentroCusto")->IsNull() ? 0 : a.FieldByName("CodigoCentroCusto")->AsFloat();
  // The cast gives the code as plain whole digits, 1200 rather than a decimal form; null and 0
  // both become a blank item.
  Item("pCodigoCentroCusto").SetValue(cc == 0 ? std::string() : IntToStr(static_cast<std::int64_t>(cc)));
  Item("pCodigoMotivo").SetValue(a.FieldByName("CodigoMotivo")->AsString());
  Item("pCodigoFilial").SetValue(a.FieldByName("CodigoEstab")->IsNull() || a.FieldByName("CodigoEstab")->AsInteger() == 0
                                     ? std::string()
                                     : a.FieldByName("CodigoEstab")->AsString());
  Item("pCodigoOrgan").SetValue(Trim(a.FieldByName("ClassifOrganograma")->AsString()));
  // Setting an item's value here is not relied on to update the fields, so each one is applied
  // explicitly, with the branch again ahead of the organogram.
  for (const char* x : {"pDataInicial", "pDataFinal", "pCodigoOutEmp", "pCodigoCentroCusto", "pCodigoMotivo",
                        "pCodigoFilial", "pCodigoOrgan"})
    AplicarItem(x);
}

// Writes the frame's current employee row, which Gravar has positioned. It handles no errors
// itself: anything thrown goes to Gravar, whose savepoint undoes a location row already inserted.
void TnMoxDPAlocacaoMaoObra::GravarFuncionario(const Variant& agora) {
  TnMoxFrmAlocacaoMaoObra& fr = Frame();
  const TnClientDataSet& d = fr.MemTableEhFuncAloc;
  const TnClientDataSet& a = fr.MemTableEhAloc;
  const int empresa = d.FieldByName("CodigoEmpresa")->AsInteger();
  const int contrato = d.FieldByName("CodigoFuncContr")->AsInteger();
  const TDateTime inicio = Data(d.FieldByName("DataInicial"));
  // Brings the allocation table to this employee's allocation. The branch, reason, taker and cost
  // centre below are read from that record, so this has to come first.
  if (!fr.LocalizarAlocacaoDoFuncionario()) throw Exception("Locação do funcionário não encontrada.");
  const int estab = a.FieldByName("CodigoEstab")->IsNull() ? 0 : a.FieldByName("CodigoEstab")->AsInteger();
  if (FCodigoEstab > 0) {
    // Defaults for an employee with no earlier location: admission type 1 and no previous branch.
    // The loop does not stop at a match, and as the cursor is ordered by date, the latest row not
    // after the start wins.
    int tipoAdmRais = 1, estabAnterior = 0;
    TnClientDataSet* c = FCursorUltimosFuncLocal.get();
    if (c)
      for (c->First(); !c->Eof(); c->Next())
        if (c->FieldByName("CODIGOEMPRESA")->AsInteger() == empresa &&
            c->FieldByName("CODIGOFUNCCONTR")->AsInteger() == contrato && Data(c->FieldByName("DATATRANSF")) <= inicio) {
          if (!c->FieldByName("TIPOADMRAIS")->IsNull()) tipoAdmRais = c->FieldByName("TIPOADMRAIS")->AsInteger();
          estabAnterior = c->FieldByName("CODIGOESTAB")->AsInteger();
        }
    // The transfer type compares the new branch with the previous one: from 3 to 3 gives 2, from 3
    // to 5 gives 1. With no previous location the comparison is against 0, so a real branch gives
    // 1.
    ExecutarSQLDireto(
        "INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB, TIPOADMRAIS, TIPOTRANSF, "
        "INDICATADM, TIPOADM, CLASSIFORGAN, CODIGOMOTIVO, DATAHORACADAST) VALUES (:E, :C, :D, :S, :R, :T, 1, 1, :O, "
        ":M, :H)",
        VarArrayOf({empresa, contrato, Variant::FromDate(inicio), estab, tipoAdmRais, estab == estabAnterior ? 2 : 1,
                    a.FieldByName("ClassifOrganograma")->AsVariant(), a.FieldByName("CodigoMotivo")->AsVariant(),
                    agora}));
  }
  // Cost centre 0 means none and is stored as null rather than as a code.
  const double cc = a.FieldByName("CodigoCentroCusto")->IsNull() ? 0 : a.FieldByName("CodigoCentroCusto")->AsFloat();
  ExecutarSQLDireto(
      "INSERT INTO FUNCOUTRAEMP (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAFINAL, CODIGOOUTEMP, CODIGOMOTIVO, "
      "CODIGOCENTROCUSTO) VALUES (:E, :C, :D, :F, :O, :M, :CC)",
      VarArrayOf({empresa, contrato, Variant::FromDate(inicio), a.FieldByName("DataFinal")->AsVariant(),
                  a.FieldByName("CodigoOutEmp")->AsVariant(), a.FieldByName("CodigoMotivo")->AsVariant(),
                  cc == 0 ? Variant::Null() : Variant(static_cast<std::int64_t>(cc))}));
}

// Asks for confirmation, saves the composed employees one by one, and reports the outcome. Both
// questions come before the transaction opens, so declining either leaves database and frame
// untouched.
void TnMoxDPAlocacaoMaoObra::Gravar() {
  TnMoxFrmAlocacaoMaoObra& fr = Frame();
  TnClientDataSet& d = fr.MemTableEhFuncAloc;
  if (d.IsEmpty()) {
    nMessageDlg("Nenhuma locação informada!", mtInformation, {"OK"});
    return;
  }
  TTipoContratoDuracao duracao;
  duracao.FOpcao = true;
  for (d.First(); !d.Eof(); d.Next())
    if (!duracao.ValidarTipoContratoDuracao(d.FieldByName("CodigoEmpresa")->AsInteger(),
                                            d.FieldByName("CodigoFuncContr")->AsInteger(),
                                            Data(d.FieldByName("DataInicial")), 2)) {
      // Asked at the first contract that ends before its initial date, then the loop breaks, so
      // one answer covers all such contracts. Only the first button, index 0, goes on.
      if (nMessageDlg("Aos funcionários selecionados, cuja Data Inicial informada é posterior à data de término "
                      "prevista para o contrato, em caso de rescisão com data anterior a essa alteração, será "
                      "necessário excluir o registro e o evento S-2206 correspondente. \r\nConfirma a inclusão?",
                      mtConfirmation, {"Sim", "Não"}, 0, 1) != 0)
        return;
      break;
    }
  if (nMessageDlg("Confirma a inserção destas locações?", mtConfirmation, {"Sim", "Não"}, 0, 1) != 0) return;
  TnAviso aviso(GetMsgTreeLista());
  TnFraProgresso& p = GetProgresso();
  bool concluiu = false;
  try {
    TTransacao transacao(nDMConexao(), 1);
    p.MostrarSimples();
    p.ConfigurarProgressoTotal(d);
    // Read once, so all location rows of this save carry the same registration time.
    const Variant agora = Variant::FromDate(Now());
    d.First();
    // The loop has no common step forward: a saved row is deleted, which brings up the following
    // one, and only a failed row calls Next. Adding a Next after Delete would skip employees.
    while (!d.Eof()) {
      p.IncProgressoTotal(Trim(d.FieldByName("NomeFunc")->AsString()));
      const int empresa = d.FieldByName("CodigoEmpresa")->AsInteger();
      const int contrato = d.FieldByName("CodigoFuncContr")->AsInteger();
      // The employee's location and allocation rows stand or fall together.
      TSavePoint sp(nDMConexao());
      try {
        GravarFuncionario(agora);
        sp.Liberar();
      } catch (const EAbort&) {
        // An abort is not one employee's error: it leaves the loop before the commit, and the
        // outer handler hides the progress and passes it on.
        throw;
      } catch (const std::exception& e) {
        // Undoes this employee alone, records the error and keeps the row in the frame. If the
        // second of three fails, the first and third are still committed and the second remains
        // listed.
        sp.Desfazer();
        aviso.AddErro(e.what(), empresa, contrato);
        d.Next();
        continue;
      }
      d.Delete();  // saved: the employee leaves the frame
    }
    // Runs after the loop, once the saved employees have left the frame and some allocations may
    // have none remaining.
    fr.RemoverAlocacoesVazias();
    transacao.Commit();
    concluiu = true;
  } catch (const EAbort&) {
    p.Esconder();
    throw;
  } catch (const std::exception& e) {
    // A failure outside the per-employee step, such as in the commit, is reported for the company
    // as a whole, and concluiu stays false.
    aviso.AddErro(e.what(), FCodigoEmpresa);
  }
  p.Esconder();
  AtualizarDM("TnMoxDMFuncOutraEmp", {}, 0);
  AtualizarDM("TnMoxDMFuncLocal", "FuncLocal", 0);
  // The loaded list is cleared because its last-transfer dates predate this save; a new load
  // brings the current ones.
  fr.MemTableEhFunc.EmptyDataSet();
  // Success is announced only if the commit was reached and nothing was recorded, so a single
  // failed employee suppresses it even though the others were saved.
  if (concluiu && aviso.IsEmpty()) aviso.AddConfirmacao("Processo executado com sucesso!");
  aviso.Listar();
}

PL_REGISTER_CLASS(TnMoxDPAlocacaoMaoObra);

}  // namespace staffdesk
