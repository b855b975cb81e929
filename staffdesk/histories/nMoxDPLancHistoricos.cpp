#include "staffdesk/histories/nMoxDPLancHistoricos.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SQLDataSet.h"
#include "platform/db/SqlFiltros.h"
#include "platform/screens/Excecoes.h"
#include "platform/screens/Grade.h"
#include "platform/screens/expr/FieldExpressionFunctions.h"
#include "staffdesk/histories/nMoxUtilFuncLocalCtb.h"

using namespace pl;

namespace staffdesk {

namespace {

void Menu(const TnClassInfo& c, TnActionList& l, const TnNotifyEvent& e, const char* categoria, const char* caption,
          int ordem) {
  TnAction& a = NovaAction(c, l, e);
  a.Category = categoria;
  a.SetCaption(caption);
  a.MenuIndex = ordem;
}

// A catalogue's text column of a code; empty when no row has it.
std::string Nome(std::string_view tabela, std::string_view coluna, std::string_view chave, int codigo) {
  const Variant v = nDMSQLDataSet().PegarValorCampo(tabela, coluna, std::string(chave) + " = " + InteiroParaSQL(codigo));
  return v.IsClear() ? std::string() : v.AsString();
}

// The contracts of the company not terminated before the option date, with
// the name of the person; a history table joined on its entry in force.
// Parameters in order of first use: the option date, the company.
std::string ConsultaHistorico(std::string_view colunas, std::string_view juncoes, const std::string& filtro) {
  return "SELECT FC.CODIGOFUNCCONTR, FP.NOMEFUNC" + std::string(colunas) +
         "  FROM FUNCCONTRATO FC JOIN FUNCPESSOA FP ON FP.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA " + std::string(juncoes) +
         " WHERE FC.CODIGOEMPRESA = :pCodigoEmpresa AND (FC.DATADEM IS NULL OR FC.DATADEM >= :pDataOpcao) " + filtro +
         " ORDER BY FC.CODIGOFUNCCONTR";
}

std::string JuncaoVigente(std::string_view tabela, std::string_view apelido, std::string_view coluna, bool interna) {
  const std::string a(apelido), t(tabela), c(coluna);
  return std::string(interna ? " JOIN " : " LEFT JOIN ") + t + " " + a + " ON " + a +
         ".CODIGOEMPRESA = FC.CODIGOEMPRESA AND " + a + ".CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR AND " + a + "." + c +
         " = (SELECT MAX(H2." + c + ") FROM " + t +
         " H2 WHERE H2.CODIGOEMPRESA = FC.CODIGOEMPRESA AND H2.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR AND H2." + c +
         " <= :pDataOpcao) ";
}

}  // namespace

// --- accounting location -----------------------------------------------------------

void TnMoxDPLancLocalCtb::GerarPrincAction(const TnClassInfo& c, TnActionList& l, const TnNotifyEvent& e) {
  Menu(c, l, e, "02 Funcionários\\030 Históricos\\095 Local Contábil", "Lançamentos de Local Contábil", 20);
}

const ParamItemDef TnMoxDPLancLocalCtb::Form[] = {
    {.Alias = "pDataOpcao", .Caption = "Data Opção", .Dicionario = "DICDATA", .CtrlType = ntcActData, .Hint = "Data Opção"},
    {.Alias = "pCodigoEmpresa", .Caption = "Empresa", .Dicionario = "CodigoEmpresa"},
    {.Alias = "pCodigoFuncContr", .Caption = "Contrato do Empregado", .Dicionario = "CODIGOFUNCCONTR",
     .Tipo = TnTipoValor::Intervalo},
    {.Alias = "pCodigoLocalCtb", .Caption = "Local Contábil", .Dicionario = "CodigoLocalCtb",
     .Tipo = TnTipoValor::Intervalo},
};

std::span<const ParamItemDef> TnMoxDPLancLocalCtb::FormParams() const { return Form; }

void TnMoxDPLancLocalCtb::CriarCampos(TnClientDataSet& ds) {
  ds.AddField("CODIGOEMPRESA", ftInteger);
  ds.AddField("CODIGOFUNCCONTR", ftInteger);
  ds.AddField("NomeFunc", ftString, 100);
  ds.AddField("DataOpcao", ftDate);
  ds.AddField("CODIGOLOCALCTB", ftInteger);
  ds.AddField("DescrLocalCTB", ftString, 60);
  ds.AddField("LocalCtbRateio", ftSmallint);
}

bool TnMoxDPLancLocalCtb::OcultarExcluir() const { return !EhCloud(); }

std::string TnMoxDPLancLocalCtb::Filtro() const {
  return FilterInterval("FC.CodigoFuncContr", Trim(Param("pCodigoFuncContr"))) +
         FilterInterval("FL.CodigoLocalCtb", Trim(Param("pCodigoLocalCtb")));
}

std::unique_ptr<TnClientDataSet> TnMoxDPLancLocalCtb::Consultar(const std::string& filtro) {
  // Only contracts that already have a location on or before the date.
  return ExecutarSQL(ConsultaHistorico(", FL.DATAOPCAO, FL.CODIGOLOCALCTB, LC.DESCRLOCALCTB, FL.LOCALCTBRATEIO",
                                       JuncaoVigente("FUNCLOCALCTB", "FL", "DATAOPCAO", true) +
                                           " LEFT JOIN LOCALCONTABIL LC ON LC.CODIGOEMPRESA = FL.CODIGOEMPRESA "
                                           "AND LC.CODIGOLOCALCTB = FL.CODIGOLOCALCTB ",
                                       filtro),
                     VarArrayOf({Variant::FromDate(dataOpcao_), empresa_}));
}

void TnMoxDPLancLocalCtb::AposMudarCampo(TField& campo) {
  if (!SameText(campo.FieldName(), "CODIGOLOCALCTB")) return;
  TField* descr = linhas_.FieldByName("DescrLocalCTB");
  if (campo.IsNull()) {
    descr->Clear();
    return;
  }
  // The field expression of the description when the plug-ins offer it.
  Variant v;
  if (FieldExpressionFunctions().HasFunction("PEGADESCRICAOLOCALCONTABIL"))
    v = FieldExpressionFunctions().Call("PEGADESCRICAOLOCALCONTABIL", {IntToStr(empresa_), IntToStr(campo.AsInteger())});
  else
    v = Variant(Nome("LOCALCONTABIL", "DESCRLOCALCTB",
                     "CODIGOEMPRESA = " + InteiroParaSQL(empresa_) + " AND CODIGOLOCALCTB", campo.AsInteger()));
  if (v.IsClear()) descr->Clear();
  else descr->SetAsString(v.AsString());
}

bool TnMoxDPLancLocalCtb::Gravavel() const { return EhCloud() || TnMoxDPLancHistorico::Gravavel(); }

void TnMoxDPLancLocalCtb::Inserir(int contrato) {
  if (dataOpcao_ == 0) dataOpcao_ = Item("pDataOpcao").GetAsDate();
  TnUtilFuncLocalCtb& controle = ControleFuncLocalCtb();
  controle.SetCodigoEmpresa(empresa_);
  controle.SetCodigoFuncContr(contrato);
  controle.GetDataOpcao(dataOpcao_);
  controle.GerarNovoHistorico(empresa_, contrato, linhas_.FieldByName("CODIGOLOCALCTB")->AsInteger(),
                              linhas_.FieldByName("LocalCtbRateio")->AsInteger(), dataOpcao_);
}

// --- life insurance ------------------------------------------------------------------

void TnMoxDPLancHistSeguro::GerarPrincAction(const TnClassInfo& c, TnActionList& l, const TnNotifyEvent& e) {
  Menu(c, l, e, "02 Funcionários\\030 Históricos\\170 Seguro", "Lançamentos", 10);
}

void TnMoxDPLancHistSeguroProp::GerarPrincAction(const TnClassInfo& c, TnActionList& l, const TnNotifyEvent& e) {
  Menu(c, l, e, "02 Funcionários\\030 Históricos\\200 Seguro Proporcional", "Lançamentos", 10);
}

const ParamItemDef TnMoxDPLancHistSeguro::Form[] = {
    {.Alias = "pCodigoEmpresa", .Dicionario = "CODIGOEMPRESA", .Hint = "Empresa"},
    {.Alias = "pDataOpcao", .Caption = "Data Opção", .Dicionario = "DICDATA", .CtrlType = ntcActData,
     .Hint = "Data Base Seguro"},
    {.Alias = "pCodigoFuncContr", .Dicionario = "CODIGOFUNCCONTR", .Hint = "Contrato do Empregado"},
    {.Alias = "pCodigoSeguro", .Dicionario = "CODIGOSEGURO", .Hint = "Código do Seguro"},
};

std::span<const ParamItemDef> TnMoxDPLancHistSeguro::FormParams() const { return Form; }

void TnMoxDPLancHistSeguro::CriarCampos(TnClientDataSet& ds) {
  ds.AddField("CodigoEmpresa", ftInteger);
  ds.AddField("CodigoFuncContr", ftInteger);
  ds.AddField("NomeFunc", ftString, 100);
  ds.AddField("DataOpcao", ftDate);
  ds.AddField("CodigoSeguro", ftInteger);
  ds.AddField("NomeSeguro", ftString, 60);
  ds.AddField("NumeroApolice", ftString, 30);
  ds.AddField("DataValidade", ftDateTime);
}

std::unique_ptr<TnClientDataSet> TnMoxDPLancHistSeguro::Consultar(const std::string& filtro) {
  return ExecutarSQL(ConsultaHistorico(", FS.DATAINICIAL AS DATAOPCAO, FS.CODIGOSEGURO, FS.NUMEROAPOLICE, "
                                       "FS.DATAVALIDADE, S.NOMESEGURO",
                                       JuncaoVigente(Tabela(), "FS", "DATAINICIAL", false) +
                                           " LEFT JOIN SEGURO S ON S.CODIGOSEGURO = FS.CODIGOSEGURO ",
                                       filtro),
                     VarArrayOf({Variant::FromDate(dataOpcao_), empresa_}));
}

void TnMoxDPLancHistSeguro::ValidarCampo(TField& campo, const Variant& valor) {
  if (!SameText(campo.FieldName(), "CodigoSeguro") || valor.IsClear() || valor.AsInteger() <= 0) return;
  if (!nDMSQLDataSet().PegarTemRegistro("SEGURO", "NOMESEGURO", "CodigoSeguro = " + InteiroParaSQL(valor.AsInteger())))
    throw EnField(campo, "Código seguro inválido");
}

void TnMoxDPLancHistSeguro::AposMudarCampo(TField& campo) {
  if (!SameText(campo.FieldName(), "CodigoSeguro") || campo.IsNull() || campo.AsInteger() <= 0) return;
  linhas_.FieldByName("NomeSeguro")->SetAsString(Nome("SEGURO", "NOMESEGURO", "CodigoSeguro", campo.AsInteger()));
}

void TnMoxDPLancHistSeguro::Inserir(int contrato) {
  ExecutarSQLDireto(std::string("INSERT INTO ") + Tabela() +
                        " (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOSEGURO, NUMEROAPOLICE, DATAVALIDADE) "
                        "VALUES (:CODIGOEMPRESA, :CODIGOFUNCCONTR, :DATAINICIAL, :CODIGOSEGURO, :NUMEROAPOLICE, "
                        ":DATAVALIDADE)",
                    VarArrayOf({empresa_, contrato, Variant::FromDate(dataOpcao_),
                                linhas_.FieldByName("CodigoSeguro")->AsVariant(),
                                linhas_.FieldByName("NumeroApolice")->AsVariant(),
                                linhas_.FieldByName("DataValidade")->AsVariant()}));
}

// --- benefit scale ---------------------------------------------------------------------

void TnMoxDPLancHistBeneficio::GerarPrincAction(const TnClassInfo& c, TnActionList& l, const TnNotifyEvent& e) {
  Menu(c, l, e, "02 Funcionários\\030 Históricos\\25 Benefícios", "Lançamentos", 20);
}

const ParamItemDef TnMoxDPLancHistBeneficio::Form[] = {
    {.Alias = "pCodigoEmpresa", .Dicionario = "CODIGOEMPRESA", .Hint = "Empresa"},
    {.Alias = "pDataOpcao", .Caption = "Data Opção", .Dicionario = "DICDATA", .CtrlType = ntcActData,
     .Hint = "Data Base Benefício"},
    {.Alias = "pCodigoFuncContr", .Dicionario = "CODIGOFUNCCONTR", .Hint = "Contrato do Empregado"},
    {.Alias = "pCodigoEscalaBeneficio", .Dicionario = "CodigoEscalaBeneficio", .Hint = "Código Escala Benefício"},
};

std::span<const ParamItemDef> TnMoxDPLancHistBeneficio::FormParams() const { return Form; }

void TnMoxDPLancHistBeneficio::CriarCampos(TnClientDataSet& ds) {
  ds.AddField("CodigoEmpresa", ftInteger);
  ds.AddField("CodigoFuncContr", ftInteger);
  ds.AddField("NomeFunc", ftString, 100);
  ds.AddField("DataOpcao", ftDate);
  ds.AddField("CodigoEscalaBeneficio", ftInteger);
  ds.AddField("DescrEscalaBeneficio", ftString, 60);
}

std::unique_ptr<TnClientDataSet> TnMoxDPLancHistBeneficio::Consultar(const std::string& filtro) {
  return ExecutarSQL(ConsultaHistorico(", FB.DATAINICIAL AS DATAOPCAO, FB.CODIGOESCALABENEFICIO, BE.DESCRESCALABENEFICIO",
                                       JuncaoVigente("FUNCBENEFICIO", "FB", "DATAINICIAL", false) +
                                           " LEFT JOIN BENEFICIOESCALA BE "
                                           "ON BE.CODIGOESCALABENEFICIO = FB.CODIGOESCALABENEFICIO ",
                                       filtro),
                     VarArrayOf({Variant::FromDate(dataOpcao_), empresa_}));
}

void TnMoxDPLancHistBeneficio::ValidarCampo(TField& campo, const Variant& valor) {
  if (!SameText(campo.FieldName(), "CodigoEscalaBeneficio") || valor.IsClear() || valor.AsInteger() <= 0) return;
  if (!nDMSQLDataSet().PegarTemRegistro("BENEFICIOESCALA", "DESCRESCALABENEFICIO",
                                        "CodigoEscalaBeneficio = " + InteiroParaSQL(valor.AsInteger())))
    throw EnField(campo, "Código Benefício inválido");
}

void TnMoxDPLancHistBeneficio::AposMudarCampo(TField& campo) {
  if (!SameText(campo.FieldName(), "CodigoEscalaBeneficio") || campo.IsNull() || campo.AsInteger() <= 0) return;
  linhas_.FieldByName("DescrEscalaBeneficio")
      ->SetAsString(Nome("BENEFICIOESCALA", "DESCRESCALABENEFICIO", "CodigoEscalaBeneficio", campo.AsInteger()));
}

bool TnMoxDPLancHistBeneficio::Gravavel() const {
  return TnMoxDPLancHistorico::Gravavel() && linhas_.FieldByName("CodigoEscalaBeneficio")->AsInteger() != 0;
}

void TnMoxDPLancHistBeneficio::Inserir(int contrato) {
  ExecutarSQLDireto("INSERT INTO FUNCBENEFICIO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOESCALABENEFICIO) "
                    "VALUES (:CODIGOEMPRESA, :CODIGOFUNCCONTR, :DATAINICIAL, :CODIGOESCALABENEFICIO)",
                    VarArrayOf({empresa_, contrato, Variant::FromDate(dataOpcao_),
                                linhas_.FieldByName("CodigoEscalaBeneficio")->AsVariant()}));
}

namespace {

// The accounting location of every listed contract, as the screen lists it
// (the entry in force on the option date, or the location typed over it).
void ImprimirFuncDefLocalContabil(TnDMDovodOroza& tela) {
  auto* s = dynamic_cast<TnMoxDPLancLocalCtb*>(&tela);
  if (!s) throw Exception("O relatório nmoxRRFuncDefLocalContabil é da tela TnMoxDPLancLocalCtb.");
  TnClientDataSet& g = s->Linhas();
  TnClientDataSet r("FUNCDEFLOCALCONTABIL");
  const char* colunas[] = {"CODIGOEMPRESA", "CODIGOFUNCCONTR", "NomeFunc", "DataOpcao",
                           "CODIGOLOCALCTB", "DescrLocalCTB", "LocalCtbRateio"};
  for (const char* c : colunas) {
    const TField* f = g.FieldByName(c);
    r.AddField(f->FieldName(), f->DataType(), f->Size());
  }
  r.CreateDataSet();
  if (g.Active()) {
    const int posicao = g.RecNo();
    for (g.First(); !g.Eof(); g.Next()) {
      r.Append();
      for (const char* c : colunas) r.FieldByName(c)->SetAsVariant(g.FieldByName(c)->AsVariant());
      r.Post();
    }
    if (posicao > 0 && posicao <= g.RecordCount()) g.SetRecNo(posicao);
  }
  r.First();
  s->ExecutarRelatorio("nmoxRRFuncDefLocalContabil", {{"Locais", &r}});
}

TnRegistroRelatorio registroFuncDefLocalContabil("nmoxRRFuncDefLocalContabil", ImprimirFuncDefLocalContabil);

}  // namespace

PL_REGISTER_CLASS(TnMoxDPLancLocalCtb);
PL_REGISTER_CLASS(TnMoxDPLancHistSeguro);
PL_REGISTER_CLASS(TnMoxDPLancHistSeguroProp);
PL_REGISTER_CLASS(TnMoxDPLancHistBeneficio);

}  // namespace staffdesk
