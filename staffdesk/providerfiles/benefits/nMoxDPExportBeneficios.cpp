/*
 * Writes a text order with lines of 350 characters from the rows of curLctoBeneficio, filling in
 * the parameter, validation, file and record steps around TnExportaLctoBeneficio. Header 00 is the
 * parent of the product records 50 and of trailer 99, and each product record has one benefit
 * record 60 below it. Three benefit rows thus give 00, 50, 60, 50, 60, 50, 60, 99: eight lines.
 * The callbacks share the dataset cursor, FSiglaProduto and the line counter FSequencial, so they
 * depend on running in that order.
 */
#include "staffdesk/providerfiles/benefits/nMoxDPExportBeneficios.h"

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/SQLDataSet.h"
#include "platform/db/SqlFiltros.h"
#include "platform/files/GeneratorFile.h"
#include "staffdesk/providerfiles/benefits/ProdutosVR.h"

namespace {

pl::TDateTime DataParam(const std::string& t) {
  return pl::Trim(t).empty() ? 0 : pl::DateOf(pl::StrToDate(pl::Trim(t)));
}
void Definir(pl::TRecord* r, const char* campo, const std::string& v) {
  r->FieldByName(campo)->SetAsString(v);
}

}  // namespace

// CarregarDadosParametros reads these by alias, so a renamed alias has to change there too. The
// benefit numbers 1 to 5 are the types SiglaProdutoVR knows; rows of a new type added here would
// be refused by ValidarProdutosVR until that table has a code for it.
const pl::ParamItemDef TnMoxDPExportBeneficios::Form[] = {
    {.Alias = "pDataInicial",
     .Caption = "Data Inicial",
     .Dicionario = "DICDATA",
     .Hint = "Informe a Data Inicial da exportação",
     .Requerid = true},
    {.Alias = "pDataFinal",
     .Caption = "Data Final",
     .Dicionario = "DICDATA",
     .Hint = "Informe a Data Final da exportação",
     .Requerid = true},
    {.Alias = "pDataAgendamento", .Caption = "Data Agendamento", .Dicionario = "DICDATA", .Requerid = true},
    {.Alias = "pCodigoTipoBeneficio",
     .Caption = "Benefício",
     .CtrlType = pl::ntcCheckListBox,
     .CtrlNameValues = "Alimentação=1;Alimentação Natal=2;Combustível=3;Cultura=4;Refeição=5",
     .Hint = "Informe o Tipo de Benefício para exportar",
     .Requerid = true},
    {.Alias = "pCodigoEmp",
     .Caption = "Empresa",
     .Dicionario = "CodigoEmpresa",
     .Hint = "Informe o código empresa",
     .Requerid = true},
    {.Alias = "pCodigoEstab",
     .Caption = "Filial",
     .Dicionario = "CodigoEstab",
     .ConsultMultSelect = true,
     .Hint = "Informe o Código da Filial"},
    {.Alias = "pCodigoFunc",
     .Caption = "Funcionário",
     .Dicionario = "CodigoFuncContr",
     .ConsultMultSelect = true,
     .Hint = "Informe o Contrato do Funcionário"},
    {.Alias = "pCodigoEscalaBeneficio",
     .Caption = "",
     .ConsultMultSelect = true,
     .Hint = "Informe o código da escala do benefício",
     .Tipo = pl::TnTipoValor::Intervalo},
    {.Alias = "pCodigoOutEmp", .Caption = "", .ConsultMultSelect = true, .Tipo = pl::TnTipoValor::Intervalo},
    {.Alias = "pDiretorio",
     .Caption = "Pasta Destino",
     .Dicionario = "DICDIRETORIO",
     .Hint = "Informe o destino do arquivo",
     .Requerid = true},
};

void TnMoxDPExportBeneficios::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l,
                                               const pl::TnNotifyEvent& e) {
  pl::TnAction& a = pl::NovaAction(c, l, e);
  a.Category = "110 Arquivos\\20 Benefício";
  a.SetCaption("VR Benefícios");
  a.MenuIndex = 5;
}

std::span<const pl::ParamItemDef> TnMoxDPExportBeneficios::FormParams() const { return Form; }

void TnMoxDPExportBeneficios::DepoisConfigurar(pl::TnFrmVisual& form) {
  form.Caption = "VR Benefícios";
  SetMsgTreeExibir(true);
  TnExportaLctoBeneficio::DepoisConfigurar(form);
}

void TnMoxDPExportBeneficios::Executar() {
  SetMsgTreeExibir(true);
  // The code is kept between callbacks, so it is emptied to keep one run's last product out of the
  // next.
  FSiglaProduto.clear();
  TnExportaLctoBeneficio::Executar();
}

// Uses the same table as ValidarProdutosVR, so the check and the written file cannot disagree on
// which types have a product.
std::string TnMoxDPExportBeneficios::SiglaProduto(int tipo) { return SiglaProdutoVR(tipo); }

void TnMoxDPExportBeneficios::CarregarDadosParametros() {
  TDadosParametros& p = *DadosParametros;
  p.FADataIncial = DataParam(Param("pDataInicial"));
  p.FADataFinal = DataParam(Param("pDataFinal"));
  p.FADataAgendamento = DataParam(Param("pDataAgendamento"));
  p.FACodigoTipoBeneficio = pl::Trim(Param("pCodigoTipoBeneficio"));
  p.FACodigoEmpresa = pl::Trim(Param("pCodigoEmp"));
  p.FACodigoEstab = pl::Trim(Param("pCodigoEstab"));
  p.FACodigoFuncContr = pl::Trim(Param("pCodigoFunc"));
  p.FACodigoEscalaBeneficio = pl::Trim(Param("pCodigoEscalaBeneficio"));
  p.FACodigoOutEmp = pl::Trim(Param("pCodigoOutEmp"));
  // Kept as entered apart from the trimming; PrepararNomeArquivo adds the closing bar when it sets
  // the destination folder.
  p.FADiretorio = pl::Trim(Param("pDiretorio"));
}

// The product callback reads TIPOBENEFICIO without testing for null and relies on this check. The
// check also leaves the cursor on the first row, where the first product record has to read.
void TnMoxDPExportBeneficios::ValidarDados() { ValidarProdutosVR(*curLctoBeneficio); }

std::string TnMoxDPExportBeneficios::IdentificadorCliente() const {
  return pl::PreencherEsquerda(pl::LimparStrToInteger(Texto(*curDadosEmpresa, "INSCRFEDERAL")), 14, "0");
}

void TnMoxDPExportBeneficios::PrepararNomeArquivo() {
  const TDadosParametros& p = *DadosParametros;
  const std::string inscr = pl::VarToStr(pl::nDMSQLDataSet().PegarValorCampo(
      "ESTAB", "INSCRFEDERAL",
      "CODIGOEMPRESA = " + pl::ValorParaSQL(pl::Variant(p.FACodigoEmpresa), pl::kTipoCampoInteiro)));
  // The name has no date or time in it, so a second export for the same company to the same folder
  // meets the earlier file; hence the confirmation below.
  FNomeArquivo = pl::LimparStrToInteger(inscr, "0") + ".txt";
  SetPastaDestino(PastaComBarra(p.FADiretorio));
  ConfirmarSubstituicaoArquivo(PastaDestino(), FNomeArquivo);
}

// The generator has to be created before the steps that configure it.
void TnMoxDPExportBeneficios::CfgGeneratorFile() {
  PrepararNomeArquivo();
  CriarGeradorArquivo();
  ConfigurarGeradorArquivo();
  ConfigurarProgresso();
}

// The order is required: FHeader is the parent of the product and trailer records, and
// FProdutoVoucher of the benefit record, so each parent must exist first. The trailer is created
// after the product record so that it follows the products under the header.
void TnMoxDPExportBeneficios::CriarRecord() {
  CriarRecordHeader();
  CriarRecordProdutoVoucher();
  CriarRecordBeneficioVoucher();
  CriarRecordTrailler();
}

void TnMoxDPExportBeneficios::CriarRecordHeader() {
  FHeader = GeneratorFile()->GetRecords().CreateRecord("Header");
  FHeader->CreateFieldToString("TipoRec", 2);
  FHeader->CreateFieldToString("Versao", 3);
  FHeader->CreateFieldToString("CNPJCodigoCliente", 14);
  FHeader->CreateFieldToString("RazaoSocialCliente", 40);
  // No callback assigns the Filler fields; they bring the line to its width, here 2 + 3 + 14 + 40
  // + 282 + 9 = 350. Widening another field means narrowing this one by the same amount.
  FHeader->CreateFieldToString("Filler", 282);
  FHeader->CreateFieldToString("NumeroLinha", 9);
  FHeader->SetOnNeedData([this](pl::TFilerFile*, pl::TRecord* r, bool&) {
    Definir(r, "TipoRec", "00");
    Definir(r, "Versao", "011");
    Definir(r, "CNPJCodigoCliente", IdentificadorCliente());
    Definir(r, "RazaoSocialCliente", Texto(*curDadosEmpresa, "NOMEESTAB"));
    // The counter is written first and raised afterwards, so between records it holds the number
    // of the next line. A record that skipped the increment would share its number with the line
    // after it.
    Definir(r, "NumeroLinha", PreencherZeros(std::to_string(FSequencial), 9));
    IncrementarSequencial();
  });
  FHeader->SetOnNextRecord([](pl::TFilerFile*, pl::TRecord*, bool& mais) { mais = false; });
}

void TnMoxDPExportBeneficios::CriarRecordProdutoVoucher() {
  FProdutoVoucher = FHeader->GetRecords().CreateRecord("ProdutoVoucher");
  FProdutoVoucher->CreateFieldToString("TipoRec", 2);
  FProdutoVoucher->CreateFieldToString("CNPJCodigoCliente", 14);
  FProdutoVoucher->CreateFieldToString("CodigoProduto", 3);
  FProdutoVoucher->CreateFieldToDate("DataAgendamento", "DDMMYYYY");
  FProdutoVoucher->CreateFieldToString("Filler", 314);
  FProdutoVoucher->CreateFieldToString("NumeroLinha", 9);
  FProdutoVoucher->SetOnNeedData([this](pl::TFilerFile*, pl::TRecord* r, bool&) {
    // Stored for the benefit record below, which repeats the product code of its parent.
    FSiglaProduto = SiglaProduto(curLctoBeneficio->FieldByName("TIPOBENEFICIO")->AsInteger());
    Definir(r, "TipoRec", "50");
    Definir(r, "CNPJCodigoCliente", IdentificadorCliente());
    Definir(r, "CodigoProduto", FSiglaProduto);
    r->FieldByName("DataAgendamento")->SetAsDateTime(DadosParametros->FADataAgendamento);
    Definir(r, "NumeroLinha", PreencherZeros(std::to_string(FSequencial), 9));
    IncrementarSequencial();
  });
  // The only callback here that moves the cursor. The benefit record ends after one line without
  // advancing, so a product line and the benefit line under it describe the same row.
  FProdutoVoucher->SetOnNextRecord([this](pl::TFilerFile*, pl::TRecord*, bool& mais) {
    curLctoBeneficio->Next();
    mais = !curLctoBeneficio->Eof();
  });
}

void TnMoxDPExportBeneficios::CriarRecordBeneficioVoucher() {
  FBeneficioVoucher = FProdutoVoucher->GetRecords().CreateRecord("BeneficioVoucher");
  FBeneficioVoucher->CreateFieldToString("TipoRec", 2);
  FBeneficioVoucher->CreateFieldToString("CNPJCodigoCliente", 14);
  FBeneficioVoucher->CreateFieldToString("CodigoProduto", 3);
  FBeneficioVoucher->CreateFieldToString("CPF", 11);
  FBeneficioVoucher->CreateFieldToString("NomeCompletoProvisorio", 40);
  FBeneficioVoucher->CreateFieldToString("ValorBeneficio", 11);
  FBeneficioVoucher->FieldByName("ValorBeneficio")->SetRecusarExcesso(true);
  FBeneficioVoucher->CreateFieldToString("Filler", 260);
  FBeneficioVoucher->CreateFieldToString("NumeroLinha", 9);
  FBeneficioVoucher->SetOnNeedData([this](pl::TFilerFile*, pl::TRecord* r, bool&) {
    const pl::TnClientDataSet& d = *curLctoBeneficio;
    // An empty amount counts as zero and is written as eleven zeros.
    const double valor = d.FieldByName("VALOR")->IsNull() ? 0 : d.FieldByName("VALOR")->AsFloat();
    Definir(r, "TipoRec", "60");
    Definir(r, "CNPJCodigoCliente", IdentificadorCliente());
    Definir(r, "CodigoProduto", FSiglaProduto);
    Definir(r, "CPF", pl::PreencherEsquerda(pl::LimparStrToInteger(Texto(d, "CPFFUNC")), 11, "0"));
    Definir(r, "NomeCompletoProvisorio", Texto(d, "NOMEFUNC"));
    // An amount wider than its field is refused by the field, never cut.
    const std::string centavos = pl::LimparStrToInteger(pl::FormatFloat("#,##0.00", valor));
    // The amount goes out in cents without separators: 1234.5 is formatted with two decimals,
    // leaves the digits 123450 and is filled to 00000123450. Eleven digits or more skip the
    // filling and reach the field whole, so that SetRecusarExcesso can refuse twelve or more.
    Definir(r, "ValorBeneficio", centavos.size() >= 11 ? centavos : pl::PreencherEsquerda(centavos, 11, "0"));
    Definir(r, "NumeroLinha", PreencherZeros(std::to_string(FSequencial), 9));
    IncrementarSequencial();
  });
  FBeneficioVoucher->SetOnNextRecord([](pl::TFilerFile*, pl::TRecord*, bool& mais) { mais = false; });
}

void TnMoxDPExportBeneficios::CriarRecordTrailler() {
  FTrailler = FHeader->GetRecords().CreateRecord("Trailler");
  FTrailler->CreateFieldToString("TipoRec", 2);
  FTrailler->CreateFieldToString("CNPJCodigoCliente", 14);
  FTrailler->CreateFieldToString("Filler", 325);
  FTrailler->CreateFieldToString("NumeroLinha", 9);
  // The counter is not raised here, as no line follows. With three benefit rows, the trailer's
  // number is seven above the header's.
  FTrailler->SetOnNeedData([this](pl::TFilerFile*, pl::TRecord* r, bool&) {
    Definir(r, "TipoRec", "99");
    Definir(r, "CNPJCodigoCliente", IdentificadorCliente());
    Definir(r, "NumeroLinha", PreencherZeros(std::to_string(FSequencial), 9));
  });
  FTrailler->SetOnNextRecord([](pl::TFilerFile*, pl::TRecord*, bool& mais) { mais = false; });
}

PL_REGISTER_CLASS(TnMoxDPExportBeneficios);
