/*
 * Fills two in-memory datasets for a report on eSocial transactions: header rows, and a flat list
 * of the nodes found in the stored XML. Executar drives it: the parameters become one SQL filter,
 * the first statement fills cabecalho_, and the second brings the documents, which are unpacked,
 * parsed and walked by PercorrerNo. The walk passes nodes to ProcessarElemento, which writes rows
 * through Linha, with texts looked up by DescreverCampo and FormatarValor. empresaAtual_,
 * transacaoAtual_ and seqCampo_ carry the current key between these calls, so they must be set
 * before a walk starts. The lookup sets descricao_ and valor_ must also be loaded by then.
 */
#include "staffdesk/dctfweb/nMoxDPRelatorioeSocialXML.h"

#include <pugixml.hpp>

#include <cmath>
#include <cstdio>
#include <map>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Exceptions.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SQLDataSet.h"
#include "platform/db/SqlFiltros.h"
#include "platform/ledger/eSocialEnums.h"
#include "platform/ledger/eSocialUtil.h"
#include "platform/screens/Painel.h"
#include "platform/ui/Progresso.h"

namespace staffdesk {

namespace {

// The aliases are the names Executar passes to Param. In pTipoXML, 1 selects the sent XML and 2
// the returned one, and Executar tests these same numbers.
const pl::ParamItemDef kParams[] = {
    {.Alias = "pCodigoEmpresa", .Caption = "Empresa", .Dicionario = "CodigoEmpresa", .ConsultMultSelect = true,
     .Requerid = true},
    {.Alias = "pCodigoeSocialTransacao", .Caption = "Código da Transação", .Dicionario = "CODIGOESOCIALTRANSACAO",
     .ConsultMultSelect = true, .Requerid = true, .Tipo = pl::TnTipoValor::Intervalo},
    {.Alias = "pCodigoIdioma", .Caption = "Código Idioma", .Dicionario = "CODIGOIDIOMA", .CtrlType = pl::ntcComboBox,
     .CaptionSeparador = "Outros"},
    {.Alias = "pTipoXML", .Caption = "XML", .CtrlType = pl::ntcComboBox, .CtrlNameValues = "Envio=1;Retorno=2",
     .Requerid = true, .Value = "1"},
};

// A code the enum does not know stands in for its own description, so an unknown "X" comes out as
// "X - X" and does not raise.
std::string Evento(const std::string& codigo) {
  pl::TneSocialEvento e;
  const std::string descricao =
      pl::TneSocialEventoEnum::TryNameToEnum(codigo, e) ? pl::TneSocialEventoEnum::GetDescription(e) : codigo;
  return codigo + " - " + descricao;
}

// The value as a number in its shortest form ("0076" -> "76"); raises naming it.
std::string Numero(const std::string& valor) {
  double d = 0;
  if (!pl::TryStrToFloat(pl::Trim(valor), d)) throw pl::EConvertError("\"" + valor + "\" não é um número válido");
  char b[64];
  // A whole number below 1e15 prints as plain digits with no decimal point; other values keep up
  // to 15 significant digits.
  if (std::floor(d) == d && std::fabs(d) < 1e15)
    std::snprintf(b, sizeof b, "%.0f", d);
  else
    std::snprintf(b, sizeof b, "%.15g", d);
  return b;
}

}  // namespace

// The filter is pasted right after WHERE, so it must be a complete condition and not empty. The
// LEFT JOIN to the batch row supplies PROTOCOLO and still keeps a transaction that has no batch.
// CODIGOESTAB = 1 stops the join with ESTAB from repeating a transaction for its other
// establishments. Executar matches the column names to the fields of cabecalho_, so the alias
// DATAHORAPROCESSAMENTO matters.
std::string SQLTransacoesRelatorioeSocialXML(const std::string& filtro) {
  return "SELECT EST.EVENTO, E.CODIGOEMPRESA, E.NOMEEMPRESA, EST.VERSAOLEIAUTEESOCIAL, LOTE.PROTOCOLO, EST.RECIBO, "
         "EST.DATAENVIO AS DATAHORAPROCESSAMENTO, EST.CODIGOESOCIALTRANSACAO FROM ESOCIALTRANSACAO EST JOIN EMPRESA E "
         "ON E.CODIGOEMPRESA = EST.CODIGOEMPRESA JOIN ESTAB ES ON ES.CODIGOEMPRESA = EST.CODIGOEMPRESA LEFT JOIN "
         "ESOCIALTRANSACAO LOTE ON LOTE.CODIGOEMPRESA = EST.CODIGOEMPRESA AND EST.CODIGOESOCIALTRANSACAOLOTE = "
         "LOTE.CODIGOESOCIALTRANSACAO WHERE " +
         filtro + " AND ES.CODIGOESTAB = 1 ORDER BY 1, 2";
}

// The sent XML is stored under the transaction itself. The join is an inner one, so a transaction
// with no ESOCIALXML row gets a header but no detail rows.
std::string SQLXMLEnvioRelatorioeSocialXML(const std::string& filtro) {
  return "SELECT EST.CODIGOEMPRESA, EST.CODIGOESOCIALTRANSACAO, XML.XML, EST.EVENTO FROM ESOCIALTRANSACAO EST JOIN "
         "ESOCIALXML XML ON XML.CODIGOEMPRESA = EST.CODIGOEMPRESA AND XML.CODIGOESOCIALTRANSACAO = "
         "EST.CODIGOESOCIALTRANSACAO WHERE " +
         filtro + " ORDER BY 1, 2";
}

// The return is stored under the batch, not the event, so transactions of one batch bring the same
// XMLRETORNO. IDEVENTO is selected so that Executar can cut out the part of one event, and the
// alias XML lets one loop read both kinds.
std::string SQLXMLRetornoRelatorioeSocialXML(const std::string& filtro) {
  return "SELECT EST.CODIGOEMPRESA, EST.CODIGOESOCIALTRANSACAO, EST.IDEVENTO, XML.XMLRETORNO AS XML, EST.EVENTO FROM "
         "ESOCIALTRANSACAO EST JOIN ESOCIALTRANSACAO LOTE ON LOTE.CODIGOEMPRESA = EST.CODIGOEMPRESA AND "
         "EST.CODIGOESOCIALTRANSACAOLOTE = LOTE.CODIGOESOCIALTRANSACAO JOIN ESOCIALXML XML ON XML.CODIGOEMPRESA = "
         "LOTE.CODIGOEMPRESA AND XML.CODIGOESOCIALTRANSACAO = LOTE.CODIGOESOCIALTRANSACAO WHERE " +
         filtro + " ORDER BY 1, 2";
}

// The fields must be added before CreateDataSet. EVENTO is wide because it holds the code and its
// description, and the widths of CAMPO and VALOR are the lengths to which Linha cuts its texts.
TnMoxDPRelatorioeSocialXML::TnMoxDPRelatorioeSocialXML() {
  cabecalho_ = std::make_unique<pl::TnClientDataSet>("cdsCabecalho");
  cabecalho_->AddField("CODIGOEMPRESA", pl::ftInteger);
  cabecalho_->AddField("CODIGOESOCIALTRANSACAO", pl::ftLargeint);
  cabecalho_->AddField("NOMEEMPRESA", pl::ftString, 100);
  cabecalho_->AddField("EVENTO", pl::ftString, 300);
  cabecalho_->AddField("VERSAOLEIAUTEESOCIAL", pl::ftString, 20);
  cabecalho_->AddField("PROTOCOLO", pl::ftString, 20);
  cabecalho_->AddField("RECIBO", pl::ftString, 20);
  cabecalho_->AddField("DATAHORAPROCESSAMENTO", pl::ftDateTime);
  cabecalho_->CreateDataSet();
  cabecalho_->SetIndexFieldNames("CODIGOEMPRESA;CODIGOESOCIALTRANSACAO");
  xml_ = std::make_unique<pl::TnClientDataSet>("cdsXML");
  xml_->AddField("CODIGOEMPRESA", pl::ftInteger);
  xml_->AddField("CODIGOESOCIALTRANSACAO", pl::ftLargeint);
  xml_->AddField("SEQ", pl::ftInteger);
  xml_->AddField("CAMPO", pl::ftString, 30);
  xml_->AddField("DESCRICAO", pl::ftString, 300);
  xml_->AddField("VALOR", pl::ftString, 300);
  xml_->AddField("GRUPO", pl::ftInteger);
  xml_->CreateDataSet();
  // The first two index fields are those of the header, so both sets sort by the same transaction
  // key; SEQ then keeps the rows of a transaction in document order.
  xml_->SetIndexFieldNames("CODIGOEMPRESA;CODIGOESOCIALTRANSACAO;SEQ");
}

TnMoxDPRelatorioeSocialXML::~TnMoxDPRelatorioeSocialXML() = default;

void TnMoxDPRelatorioeSocialXML::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l,
                                                 const pl::TnNotifyEvent& e) {
  pl::TnAction& a = pl::NovaAction(c, l, e);
  a.Category = "";
  a.SetCaption("Relatório XML eSocial");
  a.SetControlaDireito(false);
  a.CriarHTTP = false;
  a.DireitoProprio = false;
}

std::span<const pl::ParamItemDef> TnMoxDPRelatorioeSocialXML::FormParams() const { return kParams; }

void TnMoxDPRelatorioeSocialXML::DataModuleCreate() {
  pl::TnDMDovodOroza::DataModuleCreate();
  SetNaoCriarTrans(true);
}

// Raw pointers are handed over here while the unique_ptr members keep ownership, so the two
// datasets must live as long as npqDovodOroza uses them.
void TnMoxDPRelatorioeSocialXML::DepoisConfigurar(pl::TnFrmVisual& form) {
  pl::TnDMDovodOroza::DepoisConfigurar(form);
  CarregarConsultas();
  SetMsgTreeExibir(false);
  npqDovodOroza->AddDataSet("cdsCabecalho", cabecalho_.get());
  npqDovodOroza->AddDataSet("cdsXML", xml_.get());
}

// Both tables are read whole and later scanned in memory. Executar reloads them only if descricao_
// is unset, so a change in the tables is not seen by an object that has already loaded them.
void TnMoxDPRelatorioeSocialXML::CarregarConsultas() {
  descricao_ = pl::ExecutarSQL("select CAMPO, DESCRICAO from ESOCIALCAMPODESCRICAO ORDER BY CAMPO");
  valor_ = pl::ExecutarSQL("select CAMPO, VALOR, DESCRICAO from ESOCIALVALORDESCRICAO ORDER BY CAMPO");
}

void TnMoxDPRelatorioeSocialXML::Executar() {
  pl::TnDMDovodOroza::Executar();
  // Covers a run that did not pass through DepoisConfigurar. Testing one pointer is enough because
  // both sets are loaded together.
  if (!descricao_) CarregarConsultas();
  // Without this a second run on the same object would add its rows to those of the first.
  cabecalho_->EmptyDataSet();
  xml_->EmptyDataSet();
  const std::string filtro =
      pl::FilterInterval("EST.CODIGOEMPRESA", pl::Trim(Param("pCodigoEmpresa")), pl::tiNumeric, 0, false) +
      pl::FilterInterval("EST.CODIGOESOCIALTRANSACAO", pl::Trim(Param("pCodigoeSocialTransacao")));
  int tipo = 1;
  // Text that is not a number falls back to 1, the sent XML.
  if (!pl::TryStrToInt(pl::Trim(Param("pTipoXML")), tipo)) tipo = 1;
  pl::TnFraProgresso& progresso = GetProgresso();
  progresso.ConfigurarProgressoTotal(2, "Carregando Cursores");
  progresso.ConfigurarProgressoParcial(1, "Carregando Cabeçalho");
  auto cab = pl::ExecutarSQL(SQLTransacoesRelatorioeSocialXML(filtro));
  progresso.IncProgressoTotal();
  progresso.ConfigurarProgressoParcial(1, "Carregando Valores Transações");
  auto trans = pl::ExecutarSQL(tipo == 1 ? SQLXMLEnvioRelatorioeSocialXML(filtro) : SQLXMLRetornoRelatorioeSocialXML(filtro));
  progresso.IncProgressoTotal();

  progresso.ConfigurarProgressoTotal(2, "Carregando Cursores");
  progresso.ConfigurarProgressoParcial(cab->RecordCount(), "Processando Cabeçalho");
  for (cab->First(); !cab->Eof(); cab->Next()) {
    cabecalho_->Append();
    for (int i = 0; i < cab->FieldCount(); ++i) {
      const pl::TField* f = cab->Fields(i);
      const std::string nome = pl::UpperCase(f->FieldName());
      pl::TField* destino = cabecalho_->FindField(nome);
      // A selected column with no field of the same name in the header is skipped.
      if (!destino) continue;
      if (nome == "VERSAOLEIAUTEESOCIAL") {
        // The layout version is stored as the ordinal of the enum. The range test comes before the
        // cast, and a number outside the enum gives an empty text.
        const int v = f->AsInteger();
        destino->SetAsString(v >= 0 && v < pl::TneSocialVersaoLeiauteEnum::Count()
                                 ? pl::TneSocialVersaoLeiauteEnum::GetDescription(static_cast<pl::TneSocialVersaoLeiaute>(v))
                                 : std::string());
      } else if (nome == "EVENTO") {
        destino->SetAsString(Evento(pl::Trim(f->AsString())));
      } else {
        destino->SetValue(f->AsVariant());
      }
    }
    cabecalho_->Post();
    progresso.IncProgressoParcial();
  }
  progresso.IncProgressoTotal();
  progresso.ConfigurarProgressoParcial(trans->RecordCount(), "Processando Transações");
  for (trans->First(); !trans->Eof(); trans->Next()) {
    const std::string armazenado = trans->FieldByName("XML")->AsString();
    // A transaction with an empty XML keeps its header row and adds no detail.
    if (!armazenado.empty()) {
      std::string texto = pl::DescompactarXML(armazenado);
      // Linha takes the company and the transaction from these members, so they are set before the
      // walk.
      empresaAtual_ = trans->FieldByName("CODIGOEMPRESA")->AsInteger();
      transacaoAtual_ = trans->FieldByName("CODIGOESOCIALTRANSACAO")->AsLargeInt();
      const std::string onde = "transação " + std::to_string(transacaoAtual_);
      // Upper case is used just for the search below, so that "<!doctype" matches too. The test
      // covers the whole unpacked text, which for a return includes the other events of the batch.
      const std::string maiusculo = pl::UpperCase(texto);
      // Declarations are never expanded: a document that brings one is refused.
      if (maiusculo.find("<!DOCTYPE") != std::string::npos || maiusculo.find("<!ENTITY") != std::string::npos)
        throw pl::Exception("XML da " + onde + " recusado: declaração DOCTYPE ou ENTITY não é aceita.");
      if (tipo == 2) {
        // The match is exact text: Id has to be the first attribute, in double quotes, one space
        // after the tag name.
        const std::string marca = "<evento Id=\"" + trans->FieldByName("IDEVENTO")->AsString() + "\"";
        const auto p = texto.find(marca);
        // The search for the closing tag starts at the opening one, so an earlier event's end
        // cannot match. The 9 added below is the length of "</evento>". If either end is missing,
        // the text becomes empty, and pugixml then reports that there is no document element.
        const auto fim = p == std::string::npos ? p : texto.find("</evento>", p);
        texto = p == std::string::npos || fim == std::string::npos ? std::string()
                                                                 : texto.substr(p, fim + 9 - p);
      }
      pugi::xml_document doc;
      // parse_default drops comments and text made up only of white space, so indentation between
      // tags does not reach the walk as nodes.
      const pugi::xml_parse_result ok = doc.load_string(texto.c_str(), pugi::parse_default);
      if (!ok) {
        // The line of the failure, counted in the text.
        const auto n = static_cast<std::size_t>(std::max<std::ptrdiff_t>(0, ok.offset));
        const long linha = 1 + static_cast<long>(std::count(texto.begin(), texto.begin() + std::min(n, texto.size()), '\n'));
        throw pl::Exception("XML inválido na " + onde + ", linha " + std::to_string(linha) + ": " + ok.description());
      }
      // The sequence starts again for each document, since it is unique only together with the
      // transaction.
      seqCampo_ = 0;
      const pugi::xml_node raiz = doc.document_element();
      // A sent document has a wrapper as its root, so the walk starts at the first child and
      // leaves out that child's siblings. In a return the cut text already has the event as its
      // root.
      const pugi::xml_node inicio = tipo == 2 ? raiz : raiz.first_child();
      if (inicio) PercorrerNo(inicio);
    }
    progresso.IncProgressoParcial();
  }
  progresso.IncProgressoTotal();
  cabecalho_->First();
  xml_->First();
}

// Walks depth first, counting one SEQ per child. For <a><b>1</b></a>, child b sets SEQ to 1 and,
// as b has content, a heading row for a is written with GRUPO 1. Then the text inside b sets SEQ
// to 2 and gives the row b = 1 with GRUPO 0.
void TnMoxDPRelatorioeSocialXML::PercorrerNo(const pugi::xml_node& no) {
  // The caller has already counted this node, so a skipped signature leaves a gap in SEQ, which
  // affects no order.
  if (std::string(no.name()) == "Signature") return;
  if (no.first_child()) {
    bool primeiro = true;
    for (pugi::xml_node filho = no.first_child(); filho; filho = filho.next_sibling()) {
      ++seqCampo_;
      // A first child with content of its own marks a group. Plain text has no children, so a
      // simple field gets no heading. The test on the first child keeps the heading from repeating
      // for the later ones.
      if (primeiro && filho.first_child()) ProcessarElemento(no, no, 1);
      primeiro = false;
      PercorrerNo(filho);
    }
  } else {
    // A text node has no name or attributes, so they are taken from its parent.
    ProcessarElemento(no.parent(), no, 0);
  }
}

// The key comes from the members, not from the arguments. The description is looked up with the
// full name, before the cut to 30, so a long name can still be found.
void TnMoxDPRelatorioeSocialXML::Linha(const std::string& campo, const std::string& valor, int grupo) {
  xml_->Append();
  xml_->FieldByName("CODIGOEMPRESA")->SetAsInteger(empresaAtual_);
  xml_->FieldByName("CODIGOESOCIALTRANSACAO")->SetAsLargeInt(transacaoAtual_);
  xml_->FieldByName("CAMPO")->SetAsString(campo.substr(0, 30));
  xml_->FieldByName("DESCRICAO")->SetAsString(DescreverCampo(campo));
  xml_->FieldByName("SEQ")->SetAsInteger(seqCampo_);
  xml_->FieldByName("VALOR")->SetAsString(valor.substr(0, 300));
  xml_->FieldByName("GRUPO")->SetAsInteger(grupo);
  xml_->Post();
}

// The name and the attributes come from elemento, the value from no. For a group both are the same
// element, which is not text, so its value stays empty.
void TnMoxDPRelatorioeSocialXML::ProcessarElemento(const pugi::xml_node& elemento, const pugi::xml_node& no, int grupo) {
  const std::string nome = elemento.name();
  const bool texto = no.type() == pugi::node_pcdata || no.type() == pugi::node_cdata;
  Linha(nome, texto ? FormatarValor(nome, no.value()) : std::string(), grupo);
  for (pugi::xml_attribute a = elemento.first_attribute(); a; a = a.next_attribute()) {
    // An attribute takes its own number, so an element at 5 with two attributes fills 5, 6 and 7
    // and the next node goes on from there.
    ++seqCampo_;
    Linha(a.name(), FormatarValor(a.name(), a.value()), grupo);
  }
}

// A scan from the first row; the name must match in case as well, and the first match wins. A
// match with an empty description gives the same marker as no match.
std::string TnMoxDPRelatorioeSocialXML::DescreverCampo(const std::string& nome) {
  for (descricao_->First(); !descricao_->Eof(); descricao_->Next())
    if (descricao_->FieldByName("CAMPO")->AsString() == nome) {
      const std::string d = descricao_->FieldByName("DESCRICAO")->AsString();
      return d.empty() ? "NÃO ENCONTRADO" : d;
    }
  return "NÃO ENCONTRADO";
}

std::string TnMoxDPRelatorioeSocialXML::FormatarValor(const std::string& nomeOriginal, const std::string& valor) {
  // The lower-case copy serves the comparisons below. The original spelling goes on to
  // DescreverValor, which compares exactly.
  const std::string nome = pl::LowerCase(nomeOriginal);
  auto buscar = [](const char* tabela, const char* coluna, const std::string& condicao) {
    return pl::nDMSQLDataSet().PegarValorCampo(tabela, coluna, condicao);
  };
  if (nome == "codmunic") {
    // Numero drops leading zeros before the search and raises on text that is not a number, which
    // ends the report.
    const std::string n = Numero(valor);
    const pl::Variant m = buscar("MUNICIPIO", "NOMEMUNIC", "CODIGORAIS = " + pl::ValorParaSQL(pl::Variant(n), pl::ftString));
    // With no name found, the number is returned alone, without a separator.
    return m.IsClear() || pl::VarToStr(m).empty() ? n : n + " - " + pl::VarToStr(m);
  }
  if (nome == "codmotafast") {
    const std::string n = Numero(valor);
    // n can go into the condition without quotes because Numero has built it from a parsed number.
    return n + " - " + pl::VarToStr(buscar("ESOCIALMOTIVOAFASTAMENTO", "DESCRICAOMOTIVOAFASTAMENTO",
                                           "CODIGOMOTIVOAFASTAMENTO = " + n));
  }
  if (nome == "paisnac" || nome == "paisnascto" || nome == "paisresid") {
    const std::string n = Numero(valor);
    return n + " - " + pl::VarToStr(buscar("PAIS", "NOMEPAIS", "CODIGOPAISESOCIAL = " + n));
  }
  // This code is text, not a number, so it goes into the condition through ValorParaSQL.
  if (nome == "tplograd")
    return valor + " - " +
           pl::VarToStr(buscar("TIPOLOGRADOURO", "DESCRTIPOLOGR", "SIGLA = " + pl::ValorParaSQL(pl::Variant(valor), pl::ftString)));
  if (nome == "tipo") {
    // A value with no letter s is not an event code and is returned as it is. Otherwise a hyphen
    // goes in after the first character: "S1200" is looked up as "S-1200".
    if (pl::LowerCase(valor).find('s') == std::string::npos || valor.empty()) return valor;
    return Evento(valor.substr(0, 1) + "-" + valor.substr(1));
  }
  return DescreverValor(nomeOriginal, valor);
}

// Three results are possible: a listed value gets its description, an unlisted value of a field
// with described codes gets "NÃO ENCONTRADO", and a value of a field with no described codes, such
// as free text, is returned bare.
std::string TnMoxDPRelatorioeSocialXML::DescreverValor(const std::string& nome, const std::string& valor) {
  bool temCodigos = false;
  for (valor_->First(); !valor_->Eof(); valor_->Next()) {
    if (valor_->FieldByName("CAMPO")->AsString() != nome) continue;
    if (!valor_->FieldByName("DESCRICAO")->AsString().empty()) temCodigos = true;
    if (valor_->FieldByName("VALOR")->AsString() == valor) {
      const std::string d = valor_->FieldByName("DESCRICAO")->AsString();
      return valor + " - " + (d.empty() ? std::string("NÃO ENCONTRADO") : d);
    }
  }
  return temCodigos ? valor + " - NÃO ENCONTRADO" : valor;
}

PL_REGISTER_CLASS(TnMoxDPRelatorioeSocialXML);

}  // namespace staffdesk
