#include "staffdesk/esocialimport/sst/nMoxDPRelatorioImportacaoSST.h"

#include <exception>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/StrUtils.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/files/XmlDocument.h"
#include "platform/screens/Excecoes.h"
#include "platform/ledger/eSocialEnums.h"
#include "platform/ledger/eSocialUtil.h"
#include "platform/screens/Dicionario.h"

namespace staffdesk {

namespace {

constexpr const char* kCategoria = "100 eSocial";
constexpr const char* kEventos = "S-2210    =S-2210;S-2220  =S-2220;S-2240 =S-2240;";

void Acao(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e, const char* caption) {
  pl::TnAction& a = pl::NovaAction(c, l, e);
  a.Category = kCategoria;
  a.SetCaption(caption);
  a.SetControlaDireito(false);
  a.ClassAreaTrabalho = "TnMoxDPAreaTrabalhoLaudoMedicoSST";
}

// 0 when empty or not a date.
pl::TDateTime DataHora(const std::string& texto) {
  pl::TDateTime d = 0;
  if (!pl::TryStrToDateTime(pl::Trim(texto), d)) return 0;
  return d;
}

// The ticked events as an IN list of quoted codes ("" when none): the codes
// carry a hyphen, which a selection text would read as a range.
std::string FiltroEventos(const std::string& coluna, const std::string& selecao) {
  std::string lista;
  for (const std::string& e : pl::StrToStrArray(selecao, ";")) {
    const std::string codigo = pl::Trim(e);
    if (codigo.empty()) continue;
    lista += (lista.empty() ? "" : ", ") + pl::ValorParaSQL(pl::Variant(codigo));
  }
  return lista.empty() ? std::string() : " AND " + coluna + " IN (" + lista + ")";
}

std::string CPFFormatado(const std::string& cpf) {
  const std::string digitos = pl::LimparStrToAlphaNumeric(cpf);
  if (pl::Trim(cpf).empty()) return {};
  return pl::FormatarInscrFederal(0, digitos);
}

// One element per line, indented; "" stays "".
std::string Indentado(const std::string& xml) {
  if (pl::Trim(xml).empty()) return {};
  pl::TnXMLDocument d;
  d.LoadFromText(xml);
  return d.SaveToTextIndentado("  ");
}

void Copiar(pl::TnClientDataSet& origem, pl::TnClientDataSet& destino) {
  for (std::size_t i = 0; i < static_cast<std::size_t>(destino.FieldCount()); ++i) {
    pl::TField* f = destino.Fields(static_cast<int>(i));
    if (pl::TField* o = origem.FindField(f->FieldName())) f->SetValue(o->Value());
  }
}

[[noreturn]] void ErroCarga(const std::exception& e) {
  throw pl::Exception(std::string("Erro ao carregar processo Interno:") + e.what());
}

}  // namespace

// --- messages ----------------------------------------------------------------------------------

const pl::ParamItemDef TnMoxDPRelatorioImportacaoSSTXML::Form[] = {
    {.Alias = "pCodigoEmpresa", .Caption = "Empresa", .Dicionario = "CODIGOEMPRESA", .ConsultMultSelect = true,
     .Requerid = true},
    {.Alias = "pDataHoraInicial", .Caption = "Data/Hora Inicial Importação"},
    {.Alias = "pDataHoraFinal", .Caption = "Data/Hora Final Importação"},
    {.Alias = "pContratoEmpregado", .Caption = "Contrato do Empregado", .Dicionario = "CODIGOFUNCCONTR",
     .ConsultMultSelect = true},
    {.Alias = "pEventos", .Caption = "Eventos", .CtrlType = pl::ntcCheckListBox, .CtrlNameValues = kEventos},
    {.Alias = "pTipoRelatorio", .Caption = "Tipo", .CtrlType = pl::ntcComboBox,
     .CtrlNameValues = "Sintético=0;Analítico=1", .Hint = "Configure o tipo do relatório", .Requerid = true,
     .Value = "0"},
    {.Alias = "pOrdenacao", .Caption = "Ordenar", .CtrlType = pl::ntcComboBox,
     .CtrlNameValues = "Insc. Federal =1;Empresa + CPF =2;Empresa + Evento =3;Empresa + Data Hora Importação=4;",
     .Value = "1"},
};

std::span<const pl::ParamItemDef> TnMoxDPRelatorioImportacaoSSTXML::FormParams() const { return Form; }

bool TnMoxDPRelatorioImportacaoSSTXML::ConferirSelecaoDoItem(const pl::TnpqParamItem& item) const {
  return !pl::SameText(item.Alias, "pCodigoEmpresa") && !pl::SameText(item.Alias, "pContratoEmpregado");
}

void TnMoxDPRelatorioImportacaoSSTXML::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l,
                                                        const pl::TnNotifyEvent& e) {
  Acao(c, l, e, "Mensagens importação XML do SST");
}

void TnMoxDPRelatorioImportacaoSSTXML::DepoisConfigurar(pl::TnFrmVisual& form) {
  pl::TnDMDovodOroza::DepoisConfigurar(form);
  GetForm().Caption = "Mensagens importação XML do SST";
  SetMsgTreeExibir(false);
}

void TnMoxDPRelatorioImportacaoSSTXML::DataModuleDestroy() {
  pl::TnDMDovodOroza::DataModuleDestroy();
  pl::DestruirSQL(FDadosMensagens);
}

void TnMoxDPRelatorioImportacaoSSTXML::Executar() {
  pl::TnDMDovodOroza::Executar();
  // The messages' companies need not be registered (company 0 holds the
  // imports refused before their company was known), but a code no company
  // column can hold is refused, not handed to the database.
  {
    const std::string valor = pl::Trim(Param("pCodigoEmpresa"));
    std::string numero;
    for (std::size_t i = 0; i <= valor.size(); ++i) {
      if (i < valor.size() && valor[i] >= '0' && valor[i] <= '9') {
        numero += valor[i];
        continue;
      }
      if (numero.size() > 5 || (!numero.empty() && std::stol(numero) > 32767))
        throw pl::EnParam(Item("pCodigoEmpresa"), "Empresa: o código " + numero +
                                                     " não é um código de empresa (de 0 a 32767).");
      numero.clear();
    }
  }
  try {
    Carregar();
  } catch (const std::exception& e) {
    ErroCarga(e);
  }
  ExecutarRelatorio("nmoxRRImportacaoSSTXML", {{"cdsMensagensSST", &cdsMensagensSST}});
}

void TnMoxDPRelatorioImportacaoSSTXML::Carregar() {
  if (!cdsMensagensSST.Active()) {
    cdsMensagensSST.FieldDefs().Clear();
    cdsMensagensSST.AddField("CODIGOEMPRESA", pl::ftInteger);
    cdsMensagensSST.AddField("NOMEEMPRESA", pl::ftString, 100);
    cdsMensagensSST.AddField("INSCRFEDERAL", pl::ftString, 18);
    cdsMensagensSST.AddField("CODIGOFUNCCONTR", pl::ftInteger);
    cdsMensagensSST.AddField("NOMEFUNC", pl::ftString, 70);
    cdsMensagensSST.AddField("MATRICULAESOCIAL", pl::ftString, 30);
    cdsMensagensSST.AddField("MENSAGEM", pl::ftString, 500);
    cdsMensagensSST.AddField("IDEVENTO", pl::ftString, 36);
    cdsMensagensSST.AddField("CPFFUNC", pl::ftString, 14);
    cdsMensagensSST.AddField("NOMEARQ", pl::ftString, 100);
    cdsMensagensSST.AddField("DATAHORAIMP", pl::ftDateTime);
    cdsMensagensSST.AddField("XML", pl::ftMemo);
    cdsMensagensSST.AddField("EVENTO", pl::ftString, 30);
    cdsMensagensSST.CreateDataSet();
  }
  cdsMensagensSST.EmptyDataSet();
  pl::DestruirSQL(FDadosMensagens);

  std::string filtro;
  if (!pl::Trim(Param("pCodigoEmpresa")).empty())
    filtro += pl::FilterInterval("IMP.CODIGOEMPRESA", pl::Trim(Param("pCodigoEmpresa")), pl::tiNumeric, 0, true, 0);
  if (const pl::TDateTime d = DataHora(Param("pDataHoraInicial")))
    filtro += " AND IMP.DATAHORAIMP >= " + pl::ValorParaSQL(pl::Variant::FromDate(d), pl::kTipoCampoDataHora);
  if (const pl::TDateTime d = DataHora(Param("pDataHoraFinal")))
    filtro += " AND IMP.DATAHORAIMP <= " + pl::ValorParaSQL(pl::Variant::FromDate(d), pl::kTipoCampoDataHora);
  filtro += FiltroEventos("IMP.EVENTO", Param("pEventos"));
  if (!pl::Trim(Param("pContratoEmpregado")).empty())
    filtro += pl::FilterInterval("FC.CODIGOFUNCCONTR", pl::Trim(Param("pContratoEmpregado")), pl::tiNumeric, 0, true, 0);
  // The order chosen, then the stored order of the rows.
  static const char* const kOrdens[] = {"", "IMP.INSCRFEDERAL, ", "IMP.CODIGOEMPRESA, IMP.CPFFUNC, ",
                                        "IMP.CODIGOEMPRESA, IMP.EVENTO, ", "IMP.CODIGOEMPRESA, IMP.DATAHORAIMP, "};
  int ordem = 0;
  pl::TryStrToInt(pl::Trim(Param("pOrdenacao")), ordem);
  if (ordem < 0 || ordem > 4) ordem = 0;
  FDadosMensagens = pl::ExecutarSQL(
      "SELECT IMP.CODIGOEMPRESA, IMP.CODIGOFUNCCONTR, IMP.CPFFUNC, IMP.DATAHORAIMP, IMP.EVENTO, IMP.IDEVENTO, "
      "IMP.INSCRFEDERAL, IMP.MATRICULAESOCIAL, IMP.MENSAGEM, IMP.NOMEARQ, IMP.XML, EMP.NOMEEMPRESA, FP.NOMEFUNC FROM "
      "IMPORTACAOSSTMENSAGENS IMP LEFT JOIN EMPRESA EMP ON EMP.CODIGOEMPRESA = IMP.CODIGOEMPRESA LEFT JOIN "
      "FUNCCONTRATO FC ON FC.CODIGOEMPRESA = IMP.CODIGOEMPRESA AND FC.CODIGOFUNCCONTR = IMP.CODIGOFUNCCONTR LEFT JOIN "
      "FUNCPESSOA FP ON FP.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA" +
      pl::MontarWhere(filtro) + " ORDER BY " + kOrdens[ordem] + "IMP.CODIGOEMPRESA, IMP.IDEVENTO");
  for (FDadosMensagens->First(); !FDadosMensagens->Eof(); FDadosMensagens->Next()) {
    cdsMensagensSST.Append();
    Copiar(*FDadosMensagens, cdsMensagensSST);
    cdsMensagensSST.FieldByName("CPFFUNC")->SetAsString(CPFFormatado(FDadosMensagens->FieldByName("CPFFUNC")->AsString()));
    const std::string xml = FDadosMensagens->FieldByName("XML")->AsString();
    cdsMensagensSST.FieldByName("XML")->SetAsString(
        pl::Trim(xml).empty() ? std::string() : Indentado(pl::TneSocialUtil::GetXMLSemTagAssinatura(xml)));
    cdsMensagensSST.Post();
  }
  cdsMensagensSST.First();
}

// --- transactions ------------------------------------------------------------------------------

namespace {

constexpr const char* kJuncoes =
    " LEFT JOIN ESOCIALDADOSS2210 S2210 ON S2210.CODIGOEMPRESA = EST.CODIGOEMPRESA AND "
    "S2210.CODIGOESOCIALTRANSACAO = EST.CODIGOESOCIALTRANSACAO LEFT JOIN ESOCIALDADOSS2220 S2220 ON "
    "S2220.CODIGOEMPRESA = EST.CODIGOEMPRESA AND S2220.CODIGOESOCIALTRANSACAO = EST.CODIGOESOCIALTRANSACAO LEFT JOIN "
    "ESOCIALDADOSS2221 S2221 ON S2221.CODIGOEMPRESA = EST.CODIGOEMPRESA AND S2221.CODIGOESOCIALTRANSACAO = "
    "EST.CODIGOESOCIALTRANSACAO LEFT JOIN ESOCIALDADOSS2240 S2240 ON S2240.CODIGOEMPRESA = EST.CODIGOEMPRESA AND "
    "S2240.CODIGOESOCIALTRANSACAO = EST.CODIGOESOCIALTRANSACAO LEFT JOIN FUNCCONTRATO FC ON FC.CODIGOEMPRESA = "
    "EST.CODIGOEMPRESA AND FC.CODIGOFUNCCONTR = (CASE EST.EVENTO WHEN 'S-2210' THEN S2210.CODIGOFUNCCONTR WHEN "
    "'S-2220' THEN S2220.CODIGOFUNCCONTR WHEN 'S-2221' THEN S2221.CODIGOFUNCCONTR WHEN 'S-2240' THEN "
    "S2240.CODIGOFUNCCONTR END) LEFT JOIN EMPRESA EMP ON EMP.CODIGOEMPRESA = EST.CODIGOEMPRESA LEFT JOIN FUNCPESSOA "
    "FP ON FP.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA";

std::string Final() {
  return " WHERE EST.IMPORTACAOSST = " + pl::ValorParaSQL(pl::Variant(std::string("1"))) + "%s ORDER BY 1, 2";
}

}  // namespace

std::string TnMoxConstSqlRelatorioImportacaoSSTTransacao::GetSqlTransacaoSST() {
  return std::string("SELECT DISTINCT EST.CODIGOEMPRESA, EST.CODIGOESOCIALTRANSACAO, EST.OPERACAO, EST.EVENTO, "
                     "EST.IDEVENTO, EST.STATUS, EST.DATAINICIALENVIO, EST.RECIBO, EST.TIPOENVIO, EST.DATAHORALCTO, "
                     "EST.NOMEARQIMPORTACAO, FC.CODIGOFUNCCONTR, FC.MATRICULAESOCIAL, FP.NOMEFUNC, FP.CPFFUNC, "
                     "EMP.NOMEEMPRESA, XML.XML, ESTAB.INSCRFEDERAL FROM ESOCIALTRANSACAO EST LEFT JOIN ESTAB ON "
                     "ESTAB.CODIGOEMPRESA = EST.CODIGOEMPRESA AND ESTAB.CODIGOESTAB = 1 LEFT JOIN ESOCIALXML XML ON "
                     "XML.CODIGOEMPRESA = EST.CODIGOEMPRESA AND XML.CODIGOESOCIALTRANSACAO = "
                     "EST.CODIGOESOCIALTRANSACAO") +
         kJuncoes + Final();
}

// The return rows keep the occurrence code and the message in CODIGO and
// DESCRICAO.
std::string TnMoxConstSqlRelatorioImportacaoSSTTransacao::GetSqlTransacaoRetorno() {
  return std::string("SELECT ESTR.CODIGOEMPRESA, ESTR.CODIGOESOCIALTRANSACAO, ESTR.CODIGO AS CODIGOOCORRENCIA, "
                     "ESTR.DESCRICAO AS MENSAGEMUSUARIO FROM ESOCIALTRANSACAO EST JOIN ESOCIALTRANSACAORETORNO ESTR ON "
                     "ESTR.CODIGOEMPRESA = EST.CODIGOEMPRESA AND ESTR.CODIGOESOCIALTRANSACAO = "
                     "EST.CODIGOESOCIALTRANSACAO") +
         kJuncoes + Final();
}

const pl::ParamItemDef TnMoxDPRelatorioImportacaoSSTTransacao::Form[] = {
    {.Alias = "pCodigoEmpresa", .Caption = "Empresa", .Dicionario = "CODIGOEMPRESA", .ConsultMultSelect = true,
     .Requerid = true},
    {.Alias = "pDataHoraInicial", .Caption = "Data Inicial", .Dicionario = "DICDATA", .Requerid = true},
    {.Alias = "pDataHoraFinal", .Caption = "Data Final", .Dicionario = "DICDATA"},
    {.Alias = "pContratoEmpregado", .Caption = "Contrato do Empregado", .Dicionario = "CODIGOFUNCCONTR",
     .ConsultMultSelect = true},
    {.Alias = "pEventos", .Caption = "Eventos", .CtrlType = pl::ntcCheckListBox, .CtrlNameValues = kEventos,
     .Requerid = true},
    {.Alias = "pTipoRelatorio", .Caption = "Tipo", .CtrlType = pl::ntcComboBox,
     .CtrlNameValues = "Sintético=0;Analítico=1", .Hint = "Configure o tipo do relatório", .Value = "0"},
    {.Alias = "pOrdenacao", .Caption = "Ordenar", .CtrlType = pl::ntcComboBox,
     .CtrlNameValues = "Empresa + Código Funcionário=1;Empresa + Nome=2;Empresa + Evento=3;", .Requerid = true,
     .Value = "1"},
    {.Alias = "pRemoverAssinatura", .Caption = "Remover Assinatura Xml", .CtrlType = pl::ntcComboBox,
     .CtrlNameValues = "Sim=1;Não=2", .Hint = "Parâmetro para remover a assinatura do xml", .Value = "2"},
    {.Alias = "pStatusRegistro", .Caption = "Status", .CtrlType = pl::ntcCheckListBox,
     .CtrlNameValues = "Rejeitada =3;Rejeitada por Duplicidade =10;Processado =8;Processado com Advertência =15;",
     .Requerid = true},
};

std::span<const pl::ParamItemDef> TnMoxDPRelatorioImportacaoSSTTransacao::FormParams() const { return Form; }

void TnMoxDPRelatorioImportacaoSSTTransacao::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l,
                                                              const pl::TnNotifyEvent& e) {
  Acao(c, l, e, "Transações de importações XML do SST");
}

void TnMoxDPRelatorioImportacaoSSTTransacao::DepoisConfigurar(pl::TnFrmVisual& form) {
  pl::TnDMDovodOroza::DepoisConfigurar(form);
  GetForm().Caption = "Mensagens importação XML do SST";
  SetMsgTreeExibir(false);
}

void TnMoxDPRelatorioImportacaoSSTTransacao::DataModuleDestroy() {
  pl::TnDMDovodOroza::DataModuleDestroy();
  pl::DestruirSQL(FDadosTransacaoSST);
  pl::DestruirSQL(FDadosTransacaoRetorno);
}

void TnMoxDPRelatorioImportacaoSSTTransacao::Executar() {
  pl::TnDMDovodOroza::Executar();
  try {
    Carregar();
  } catch (const std::exception& e) {
    ErroCarga(e);
  }
  ExecutarRelatorio("nmoxRRImportacaoSSTTransacao",
                    {{"cdsTransacaoSST", &cdsTransacaoSST}, {"cdsTransacaoRetorno", &cdsTransacaoRetorno}});
}

namespace {
// The dictionaries OPERACAO and STATUS of a transaction are shown through:
// the names of the operations and statuses, by their stored numbers.
template <class Enum>
void RegistrarDicionarioTransacao(const char* nome) {
  pl::TnDefinicaoCampo d;
  d.Nome = nome;
  d.Tipo = pl::TnTipoValor::Opcao;
  const std::vector<std::string>& nomes = Enum::GetArrayNames();
  for (std::size_t i = 0; i < nomes.size(); ++i)
    if (!nomes[i].empty()) d.Opcoes += nomes[i] + "=" + std::to_string(i) + ";";
  pl::DicionarioDados().Registrar(std::move(d));
}
}  // namespace

void TnMoxDPRelatorioImportacaoSSTTransacao::Carregar() {
  RegistrarDicionarioTransacao<pl::TneSocialTipoOperacaoEnum>("OPERACAOTRANSACAOESOCIAL");
  RegistrarDicionarioTransacao<pl::TneSocialStatusTransacaoEnum>("STATUSTRANSACAOESOCIAL");
  if (!cdsTransacaoSST.Active()) {
    cdsTransacaoSST.FieldDefs().Clear();
    for (const char* n : {"CODIGOEMPRESA", "OPERACAO", "STATUS", "TIPOENVIO", "CODIGOFUNCCONTR"})
      cdsTransacaoSST.AddField(n, pl::ftInteger);
    cdsTransacaoSST.AddField("CODIGOESOCIALTRANSACAO", pl::ftLargeint);
    cdsTransacaoSST.AddField("EVENTO", pl::ftString, 30);
    cdsTransacaoSST.AddField("IDEVENTO", pl::ftString, 36);
    cdsTransacaoSST.AddField("DATAINICIALENVIO", pl::ftDateTime);
    cdsTransacaoSST.AddField("RECIBO", pl::ftString, 40);
    cdsTransacaoSST.AddField("DATAHORALCTO", pl::ftDate);
    cdsTransacaoSST.AddField("MATRICULAESOCIAL", pl::ftString, 30);
    cdsTransacaoSST.AddField("NOMEFUNC", pl::ftString, 70);
    cdsTransacaoSST.AddField("CPFFUNC", pl::ftString, 14);
    cdsTransacaoSST.AddField("NOMEEMPRESA", pl::ftString, 100);
    cdsTransacaoSST.AddField("XML", pl::ftMemo);
    cdsTransacaoSST.AddField("INSCRFEDERAL", pl::ftString, 18);
    cdsTransacaoSST.AddField("NOMEARQIMPORTACAO", pl::ftString, 100);
    cdsTransacaoSST.CreateDataSet();
  }
  if (!cdsTransacaoRetorno.Active()) {
    cdsTransacaoRetorno.FieldDefs().Clear();
    cdsTransacaoRetorno.AddField("CODIGOEMPRESA", pl::ftInteger);
    cdsTransacaoRetorno.AddField("CODIGOESOCIALTRANSACAO", pl::ftLargeint);
    cdsTransacaoRetorno.AddField("CODIGOOCORRENCIA", pl::ftInteger);
    cdsTransacaoRetorno.AddField("MENSAGEMUSUARIO", pl::ftString, 1000);
    cdsTransacaoRetorno.CreateDataSet();
  }
  cdsTransacaoSST.EmptyDataSet();
  cdsTransacaoRetorno.EmptyDataSet();
  pl::DestruirSQL(FDadosTransacaoSST);
  pl::DestruirSQL(FDadosTransacaoRetorno);

  std::string filtro;
  if (!pl::Trim(Param("pCodigoEmpresa")).empty())
    filtro += pl::FilterInterval("EST.CODIGOEMPRESA", pl::Trim(Param("pCodigoEmpresa")), pl::tiNumeric, 0, true, 0);
  if (const pl::TDateTime d = DataHora(Param("pDataHoraInicial")))
    filtro += " AND CAST(EST.DATAHORALCTO AS DATE) >= " + pl::DataParaSQL(d);
  if (const pl::TDateTime d = DataHora(Param("pDataHoraFinal")))
    filtro += " AND CAST(EST.DATAHORALCTO AS DATE) <= " + pl::DataParaSQL(d);
  filtro += FiltroEventos("EST.EVENTO", Param("pEventos"));
  if (!pl::Trim(Param("pContratoEmpregado")).empty())
    filtro += pl::FilterInterval("FC.CODIGOFUNCCONTR", pl::Trim(Param("pContratoEmpregado")), pl::tiNumeric, 0, true, 0);
  if (!pl::Trim(Param("pStatusRegistro")).empty())
    filtro += pl::FilterInterval("EST.STATUS", pl::Trim(Param("pStatusRegistro")), pl::tiNumeric, 0, true, 0);

  auto comFiltro = [&](std::string sql) {
    const auto p = sql.find("%s");
    return sql.replace(p, 2, filtro);
  };
  FDadosTransacaoSST = pl::ExecutarSQL(comFiltro(TnMoxConstSqlRelatorioImportacaoSSTTransacao::GetSqlTransacaoSST()));
  FDadosTransacaoRetorno =
      pl::ExecutarSQL(comFiltro(TnMoxConstSqlRelatorioImportacaoSSTTransacao::GetSqlTransacaoRetorno()));
  const bool semAssinatura = Param("pRemoverAssinatura") == "1";
  for (FDadosTransacaoSST->First(); !FDadosTransacaoSST->Eof(); FDadosTransacaoSST->Next()) {
    cdsTransacaoSST.Append();
    Copiar(*FDadosTransacaoSST, cdsTransacaoSST);
    cdsTransacaoSST.FieldByName("CPFFUNC")->SetAsString(
        CPFFormatado(FDadosTransacaoSST->FieldByName("CPFFUNC")->AsString()));
    const std::string armazenado = FDadosTransacaoSST->FieldByName("XML")->AsString();
    std::string xml = armazenado.empty() ? std::string() : pl::TneSocialUtil::DescompactarXML(armazenado);
    if (semAssinatura && !pl::Trim(xml).empty()) xml = pl::TneSocialUtil::GetXMLSemTagAssinatura(xml);
    cdsTransacaoSST.FieldByName("XML")->SetAsString(Indentado(xml));
    cdsTransacaoSST.Post();
  }
  for (FDadosTransacaoRetorno->First(); !FDadosTransacaoRetorno->Eof(); FDadosTransacaoRetorno->Next()) {
    cdsTransacaoRetorno.Append();
    Copiar(*FDadosTransacaoRetorno, cdsTransacaoRetorno);
    cdsTransacaoRetorno.Post();
  }
  // The order chosen for the listing.
  static const char* const kOrdens[] = {"CODIGOEMPRESA;CODIGOESOCIALTRANSACAO", "CODIGOEMPRESA;CODIGOFUNCCONTR",
                                        "CODIGOEMPRESA;NOMEFUNC", "CODIGOEMPRESA;EVENTO"};
  int ordem = 0;
  pl::TryStrToInt(pl::Trim(Param("pOrdenacao")), ordem);
  if (ordem < 0 || ordem > 3) ordem = 0;
  cdsTransacaoSST.SetIndexFieldNames(kOrdens[ordem]);
  cdsTransacaoSST.First();
  cdsTransacaoRetorno.First();
}

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnMoxDPRelatorioImportacaoSSTXML);
PL_REGISTER_CLASS(staffdesk::TnMoxDPRelatorioImportacaoSSTTransacao);
