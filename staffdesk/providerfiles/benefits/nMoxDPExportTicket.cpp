/*
 * Produces a food or meal card order as fixed-width text from the rows that the base class
 * selects. The benefit letter from the form decides the type filter of the query, the file name
 * and the product fields. CriarRecord nests order header, delivery unit and employee lines under
 * one another, while the two trailers hang directly under the file header. The callbacks share
 * running state: FSequencial numbers the order lines, FValorTotalPedido collects the amounts, and
 * two counters hold the header and trailer totals. The trailers are right only if they run after
 * the employee lines and the state was reset before the run.
 */
#include "staffdesk/providerfiles/benefits/nMoxDPExportTicket.h"

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/Rounding.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/files/GeneratorFile.h"

namespace {

pl::TDateTime DataParam(const std::string& t) {
  return pl::Trim(t).empty() ? 0 : pl::DateOf(pl::StrToDate(pl::Trim(t)));
}

struct TCampo {
  const char* nome;
  int largura;
  const char* data = nullptr;  // date pattern of a date field
};

// Creates the fields in list order, which is also their order in the line, so moving an entry
// shifts the columns after it. An entry without a pattern keeps data null and becomes a text
// field.
void Campos(pl::TRecord* r, std::initializer_list<TCampo> campos) {
  for (const TCampo& c : campos) {
    if (c.data)
      r->CreateFieldToDate(c.nome, c.data, c.largura);
    else
      r->CreateFieldToString(c.nome, c.largura);
  }
}

void Definir(pl::TRecord* r, const char* campo, const std::string& v) {
  r->FieldByName(campo)->SetAsString(v);
}

}  // namespace

// Each Alias must match a Param call in CarregarDadosParametros. What arrives there is the value
// after the equals sign: the card type as its number, the benefit type as its letter, and the
// source of the unit name as 1 or 2.
const pl::ParamItemDef TnMoxDPExportTicket::Form[] = {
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
    {.Alias = "pDataPedido",
     .Caption = "Data Entrega Pedido",
     .Dicionario = "DICDATA",
     .Hint = "As Informações deste campo será informado na Seq 10.",
     .Requerid = true},
    {.Alias = "pDataCredito", .Caption = "Data Crédito Cartão", .Dicionario = "DICDATA", .Requerid = true},
    {.Alias = "pCodigoCliente", .Caption = "Código Cliente", .Dicionario = "DICINTEIRO6", .Requerid = true},
    {.Alias = "pUsuario", .Caption = "Usuário do Sistema", .Dicionario = "DICTEXTO", .Requerid = true},
    {.Alias = "pTipoCartao",
     .Caption = "Tipo do Cartão",
     .CtrlType = pl::ntcComboBox,
     .CtrlNameValues = "Magnético (TAE)=33;Magnético (TRE)=34;Smart (TRE)=44",
     .Requerid = true},
    {.Alias = "pDescrUnidade", .Caption = "Nome da Unidade", .Dicionario = "DICTEXTO", .Requerid = true},
    {.Alias = "pDescrUnidadeFunc",
     .Caption = "Nome da Unidade Reg. Funcionário",
     .CtrlType = pl::ntcComboBox,
     .CtrlNameValues = "Buscar do Organograma=1;Utilizar do Parâmetro Nome da Unidade=2",
     .Requerid = true},
    {.Alias = "pCodigoTipoBeneficio",
     .Caption = "Tipo Benefício",
     .CtrlType = pl::ntcComboBox,
     .CtrlNameValues = "Alimentação=A;Refeição=R",
     .Requerid = true},
    {.Alias = "pCodigoEmpresa", .Caption = "Código Empresa", .Dicionario = "CodigoEmpresa", .Requerid = true},
    {.Alias = "pCodigoEstab", .Caption = "Filial", .Dicionario = "CodigoEstab", .ConsultMultSelect = true},
    {.Alias = "pCodigoFunc",
     .Caption = "Contrato do Funcionário",
     .Dicionario = "CodigoFuncContr",
     .ConsultMultSelect = true},
    {.Alias = "pCodigoOutEmp", .Caption = "", .ConsultMultSelect = true, .Tipo = pl::TnTipoValor::Intervalo},
    {.Alias = "pCodigoEscalaBeneficio", .Caption = "", .Tipo = pl::TnTipoValor::Intervalo},
    {.Alias = "pRespArq",
     .Caption = "Responsável Pelo Arquivo",
     .Dicionario = "DICINTEGER",
     .Requerid = true},
    {.Alias = "pDiretorio",
     .Caption = "Pasta Destino",
     .Dicionario = "DICDIRETORIO",
     .Hint = "Informe o destino do arquivo",
     .Requerid = true},
};

void TnMoxDPExportTicket::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l,
                                           const pl::TnNotifyEvent& e) {
  pl::TnAction& a = pl::NovaAction(c, l, e);
  a.Category = "110 Arquivos\\20 Benefício";
  a.SetCaption("Ticket");
  a.MenuIndex = 5;
}

std::span<const pl::ParamItemDef> TnMoxDPExportTicket::FormParams() const { return Form; }

void TnMoxDPExportTicket::DepoisConfigurar(pl::TnFrmVisual& form) {
  form.Caption = "Ticket";
  SetMsgTreeExibir(true);
  TnExportaLctoBeneficio::DepoisConfigurar(form);
}

// The base resets only its own totals, so these two are cleared here, before it runs the
// generator. Without this a second run on the same object would add to the first and report 4
// header lines instead of 2.
void TnMoxDPExportTicket::Executar() {
  FTotalRegistroHeader = 0;
  FTotalRegistroTrailler = 0;
  TnExportaLctoBeneficio::Executar();
}

void TnMoxDPExportTicket::CarregarDadosParametros() {
  TDadosParametros& p = *DadosParametros;
  p.FADataIncial = DataParam(Param("pDataInicial"));
  p.FADataFinal = DataParam(Param("pDataFinal"));
  p.FADataPedido = DataParam(Param("pDataPedido"));
  p.FADataCredito = DataParam(Param("pDataCredito"));
  p.FACodigoCliente = pl::StrToIntDef(pl::Trim(Param("pCodigoCliente")), 0);
  p.FAUsuario = pl::Trim(Param("pUsuario"));
  p.FACodigoTipoCartao = pl::StrToIntDef(pl::Trim(Param("pTipoCartao")), 0);
  p.FADescrDepto = pl::Trim(Param("pDescrUnidade"));
  // A blank or non-numeric choice becomes 0, which CriarRecord treats like 2: the unit name typed
  // on the form.
  p.FDescrUnidadeFunc = static_cast<short>(pl::StrToIntDef(pl::Trim(Param("pDescrUnidadeFunc")), 0));
  p.FATipoBeneficio = pl::Trim(Param("pCodigoTipoBeneficio"));
  // The letter becomes the list of stored types for the query: food covers 1 and 2, meal covers 5.
  // Anything other than "A" is taken as meal, and types 3 and 4 are never asked for.
  p.FACodigoTipoBeneficio = p.FATipoBeneficio == "A" ? "1;2" : "5";
  p.FACodigoEmpresa = pl::Trim(Param("pCodigoEmpresa"));
  p.FACodigoEstab = pl::Trim(Param("pCodigoEstab"));
  p.FACodigoFuncContr = pl::Trim(Param("pCodigoFunc"));
  p.FACodigoOutEmp = pl::Trim(Param("pCodigoOutEmp"));
  p.FACodigoEscalaBeneficio = pl::Trim(Param("pCodigoEscalaBeneficio"));
  p.FARespArq = pl::Trim(Param("pRespArq"));
  p.FADiretorio = pl::Trim(Param("pDiretorio"));
}

// The unit record cuts this text by position, so it counts on ValidarDados having refused shorter
// codes first.
std::string TnMoxDPExportTicket::CepMatriz() const {
  return pl::LimparStrToInteger(Texto(*curDadosEmpresa, "CEPENDERESTAB"), "0");
}

// Runs after the data is loaded and before the file is named or created, so a refusal leaves the
// disk untouched. Seven digits are refused and eight pass. A company without a row in
// curDadosEmpresa reaches this check as empty text from Texto.
void TnMoxDPExportTicket::ValidarDados() {
  if (pl::LimparStrToInteger(Texto(*curDadosEmpresa, "CEPENDERESTAB")).size() < 8)
    throw pl::Exception("Empresa " + DadosParametros->FACodigoEmpresa +
                        ", estabelecimento 1: CEP da matriz inválido: informe os 8 dígitos no cadastro do "
                        "estabelecimento.");
}

// The question about overwriting must come before the generator is created, so that a refusal
// leaves the earlier file alone; the progress hook must come after it, since it needs the
// generator.
void TnMoxDPExportTicket::CfgGeneratorFile() {
  const TDadosParametros& p = *DadosParametros;
  SetPastaDestino(PastaComBarra(p.FADiretorio));
  // A food order of client 123456 with delivery on 5 March 2024 is named TAE123456_05032024.txt.
  FNomeArquivo = std::string(p.FATipoBeneficio == "A" ? "TAE" : "TRE") + std::to_string(p.FACodigoCliente) +
                 "_" + pl::FormatDateTime("ddmmyyyy", p.FADataPedido) + ".txt";
  ConfirmarSubstituicaoArquivo(PastaDestino(), FNomeArquivo);
  CriarGeradorArquivo();
  ConfigurarGeradorArquivo();
  ConfigurarProgresso();
}

// The callbacks run during Generate, when the locals of this method are gone, so they hold the
// helper lambdas by value; a captured reference to one would dangle.
void TnMoxDPExportTicket::CriarRecord() {
  pl::TGeneratorFile& gen = *GeneratorFile();
  const auto nao = [](pl::TFilerFile*, pl::TRecord*, bool& mais) { mais = false; };
  // Gives the current number without advancing it; the record callbacks raise FSequencial
  // themselves. Three employee rows give order header 1, unit 2, employees 3 to 5 and order
  // trailer 6, while the two LSUP lines carry no number.
  const auto seq = [this] { return PreencherZeros(std::to_string(FSequencial), 6); };
  // The first five fields of every order line.
  const auto produto = [this](pl::TRecord* r, const char* tipo) {
    Definir(r, "TipoProduto", "T");
    Definir(r, "Produto", DadosParametros->FATipoBeneficio);
    Definir(r, "Fixo", "02");
    Definir(r, "TipoRegistro", tipo);
  };

  pl::TRecord* r0 = gen.GetRecords().CreateRecord("0");
  Campos(r0, {{"TipoRegistro", 5},
              {"Usuario", 8},
              {"Reservado", 11},
              {"Data", 8, "YYYYMMDD"},
              {"Hora", 8},
              {"Reservado2", 17},
              {"Reservado3", 107}});
  r0->SetOnNeedData([this](pl::TFilerFile*, pl::TRecord* r, bool&) {
    Definir(r, "TipoRegistro", "LSUP5");
    Definir(r, "Usuario", LimparTexto(DadosParametros->FAUsuario));
    r->FieldByName("Data")->SetAsDateTime(pl::DataAtual());
    // Here nn means minutes, as mm is the month; five past two in the afternoon is written
    // 14.05.00, which fills the eight characters.
    Definir(r, "Hora", pl::FormatDateTime("hh.nn.ss", pl::Now()));
    Definir(r, "Reservado2", "LAYOUT-16/06/2014");
    // Raised here and in the order header, so QtdHeader stands at 2 when the last line reads it.
    ++FTotalRegistroHeader;
  });
  r0->SetOnNextRecord(nao);

  pl::TRecord* r1 = r0->GetRecords().CreateRecord("01");
  Campos(r1, {{"TipoProduto", 1},
              {"Produto", 1},
              {"Fixo", 2},
              {"TipoRegistro", 1},
              {"Produto2", 1},
              {"CodigoCliente", 10},
              {"Empresa", 24},
              {"Reservado", 6},
              {"Pedido", 8, "YYYYMMDD"},
              {"Liberacao", 8, "YYYYMMDD"},
              {"TipoPedido", 1},
              {"Reservado", 16},
              {"Referencia", 2},
              {"Reservado2", 19},
              {"TipoLayout", 2},
              {"TipoCartao", 2},
              {"Reservado3", 48},
              {"Origem", 6},
              {"Sequencia", 6}});
  r1->SetOnNeedData([this, produto, seq](pl::TFilerFile*, pl::TRecord* r, bool&) {
    const TDadosParametros& p = *DadosParametros;
    produto(r, "0");
    Definir(r, "Produto2", p.FATipoBeneficio);
    Definir(r, "CodigoCliente", PreencherZeros(std::to_string(p.FACodigoCliente), 10));
    Definir(r, "Empresa", LimparTexto(NomeMatriz()));
    r->FieldByName("Pedido")->SetAsDateTime(p.FADataPedido);
    r->FieldByName("Liberacao")->SetAsDateTime(p.FADataCredito);
    Definir(r, "TipoPedido", "C");
    // Only the month of the start date is sent, as two digits: a range that begins on 20 March
    // gives 03.
    Definir(r, "Referencia", PreencherZeros(std::to_string(pl::MonthOf(p.FADataIncial)), 2));
    Definir(r, "TipoLayout", "04");
    Definir(r, "TipoCartao", std::to_string(p.FACodigoTipoCartao));
    Definir(r, "Origem", "SUP");
    Definir(r, "Sequencia", seq());
    ++FSequencial;
    ++FTotalRegistroHeader;
  });
  r1->SetOnNextRecord(nao);

  pl::TRecord* r2 = r1->GetRecords().CreateRecord("02");
  Campos(r2, {{"TipoProduto", 1},
              {"Produto", 1},
              {"Fixo", 2},
              {"TipoRegistro", 1},
              {"Unidade", 26},
              {"TipoLogradouro", 4},
              {"Logradouro", 30},
              {"Numero", 6},
              {"Complemento", 10},
              {"Municipio", 25},
              {"Bairro", 15},
              {"Cep", 5},
              {"Estado", 2},
              {"Responsavel", 20},
              {"CepComplemento", 3},
              {"Reservado", 7},
              {"Sequencial", 6}});
  r2->SetOnNeedData([this, produto, seq](pl::TFilerFile*, pl::TRecord* r, bool&) {
    const pl::TnClientDataSet& e = *curDadosEmpresa;
    produto(r, "2");
    Definir(r, "Unidade", LimparTexto(DadosParametros->FADescrDepto));
    Definir(r, "TipoLogradouro", LimparTexto(Texto(e, "DESCRTIPOLOGRAD")));
    Definir(r, "Logradouro", LimparTexto(Texto(e, "ENDERECOESTAB")));
    Definir(r, "Numero", LimparTexto(Texto(e, "NUMENDERESTAB")));
    Definir(r, "Complemento", LimparTexto(Texto(e, "COMPLENDERESTAB")));
    Definir(r, "Municipio", LimparTexto(Texto(e, "NOMEMUNIC")));
    Definir(r, "Bairro", LimparTexto(Texto(e, "BAIRROENDERESTAB")));
    const std::string cep = CepMatriz();
    // PreencherZeros never shortens, so for 01310100 the whole code is passed and the
    // five-character field has to keep just 01310; the substr below supplies the remaining 100.
    Definir(r, "Cep", PreencherZeros(cep, 5));
    Definir(r, "Estado", LimparTexto(Texto(e, "SIGLAESTADO")));
    Definir(r, "Responsavel", LimparTexto(Texto(*curRespArq, "NOMECONT")));
    // The size test matters because substr throws when its start lies past the end of the text.
    Definir(r, "CepComplemento", PreencherZeros(cep.size() > 5 ? cep.substr(5, 3) : std::string(), 3));
    Definir(r, "Sequencial", seq());
    ++FSequencial;
  });
  r2->SetOnNextRecord(nao);

  pl::TRecord* r3 = r2->GetRecords().CreateRecord("03");
  Campos(r3, {{"TipoProduto", 1},
              {"Produto", 1},
              {"Fixo", 2},
              {"TipoRegistro", 1},
              {"Departamento", 26},
              {"Identificacao", 12},
              {"Nascimento", 8, "DDMMYYYY"},
              {"Reservado", 18},
              {"Unidade", 26},
              {"Fixo2", 5},
              {"Valor", 9},
              {"Produto2", 1},
              {"Fixo3", 1},
              {"Funcionario", 30},
              {"Reservado2", 17},
              {"Sequencial", 6}});
  // An amount wider than its field is refused, never cut.
  r3->FieldByName("Valor")->SetRecusarExcesso(true);
  // Quantity times the summed value, with nulls as zero: quantity 2 and value 25.50 give 51.00.
  // Both the amount on the line and the order total come from it. It reads the current row, so it
  // must be called before the cursor moves.
  const auto valorLinha = [this] {
    const pl::TnClientDataSet& d = *curLctoBeneficio;
    const double qtde =
        d.FieldByName("QTDEBENEFICIO")->IsNull() ? 0 : d.FieldByName("QTDEBENEFICIO")->AsFloat();
    const double valor = d.FieldByName("VALOR")->IsNull() ? 0 : d.FieldByName("VALOR")->AsFloat();
    return pl::RoundValor(qtde * valor, 4);
  };
  r3->SetOnNeedData([this, produto, seq, valorLinha](pl::TFilerFile*, pl::TRecord* r, bool&) {
    const pl::TnClientDataSet& d = *curLctoBeneficio;
    const TDadosParametros& p = *DadosParametros;
    produto(r, "3");
    Definir(r, "Departamento", LimparTexto(Texto(d, "CLASSIFORGAN")));
    Definir(r, "Identificacao", PreencherZeros(pl::LimparStrToInteger(Texto(d, "CPFFUNC"), "0"), 12));
    // The field is reused from row to row, so a null birth date is cleared and cannot show the
    // previous employee's date.
    if (!d.FieldByName("DATANASC")->IsNull())
      r->FieldByName("Nascimento")->SetAsDateTime(d.FieldByName("DATANASC")->AsDateTime());
    else
      r->FieldByName("Nascimento")->Clear();
    // Choice 1 takes the name of the employee's unit in the organisation chart, which can be empty
    // because the query left-joins that table. Other choices repeat the name typed on the form.
    Definir(r, "Unidade", LimparTexto(p.FDescrUnidadeFunc == 1 ? Texto(d, "DESCRORGAN") : p.FADescrDepto));
    Definir(r, "Fixo2", "00101");
    // The amount is sent in cents without separators, so 51.00 becomes 000005100. The largest that
    // fits is 9,999,999.99; one cent more gives ten digits, which the field refuses.
    Definir(r, "Valor", FormatarValor(valorLinha(), 9));
    Definir(r, "Produto2", p.FATipoBeneficio);
    Definir(r, "Fixo3", "E");
    Definir(r, "Funcionario", LimparTexto(Texto(d, "NOMEFUNC")));
    Definir(r, "Sequencial", seq());
  });
  // The total must take the current row before Next leaves it, and this way the last row is
  // included too. Raising FSequencial here still gives each line its own number, because the data
  // callback has already used the old value.
  r3->SetOnNextRecord([this, valorLinha](pl::TFilerFile*, pl::TRecord*, bool& mais) {
    ++FSequencial;
    FValorTotalPedido += valorLinha();
    curLctoBeneficio->Next();
    mais = !curLctoBeneficio->Eof();
  });

  pl::TRecord* r8 = r0->GetRecords().CreateRecord("08");
  Campos(r8, {{"TipoProduto", 1},
              {"Produto", 1},
              {"Fixo", 2},
              {"TipoRegistro", 1},
              {"TotalFuncionarios", 8},
              {"Valor", 14},
              {"Reservado", 131},
              {"Sequencial", 6}});
  // The cursor has passed the last row by the time this line is written, so a total that does not
  // fit is reported by Executar without a contract number.
  r8->FieldByName("Valor")->SetRecusarExcesso(true);
  r8->SetOnNeedData([this, produto, seq](pl::TFilerFile*, pl::TRecord* r, bool&) {
    produto(r, "9");
    // Counts benefit rows, not people: the query groups by type and quantity, so an employee with
    // two different quantities counts twice.
    Definir(r, "TotalFuncionarios", PreencherZeros(std::to_string(curLctoBeneficio->RecordCount()), 8));
    Definir(r, "Valor", FormatarValor(FValorTotalPedido, 14));
    Definir(r, "Sequencial", seq());
    ++FSequencial;
    ++FTotalRegistroTrailler;
  });
  r8->SetOnNextRecord(nao);

  pl::TRecord* r9 = r0->GetRecords().CreateRecord("09");
  Campos(r9,
         {{"TipoRegistro", 5}, {"QtdHeader", 8}, {"QtdTrailler", 8}, {"QtdRegistro", 8}, {"Reservado", 277}});
  r9->SetOnNeedData([this](pl::TFilerFile*, pl::TRecord* r, bool&) {
    // Raised before the counts are written, so this line includes itself; with the order trailer
    // the total is 2.
    ++FTotalRegistroTrailler;
    Definir(r, "TipoRegistro", "LSUP9");
    Definir(r, "QtdHeader", PreencherZeros(std::to_string(FTotalRegistroHeader), 8));
    Definir(r, "QtdTrailler", PreencherZeros(std::to_string(FTotalRegistroTrailler), 8));
    Definir(r, "QtdRegistro", PreencherZeros(std::to_string(curLctoBeneficio->RecordCount()), 8));
  });
  r9->SetOnNextRecord(nao);
}

PL_REGISTER_CLASS(TnMoxDPExportTicket);
