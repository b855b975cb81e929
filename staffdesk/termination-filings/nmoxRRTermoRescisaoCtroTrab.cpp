/*
 * Draws the termination forms, the receipts and the list of net amounts as PDF, from datasets
 * supplied with the report or from recorded terminations named by its parameters. The static
 * registration object ties each report name to a drawing function; these pass through
 * ComRescisoes, which reads the database when neither dataset was supplied, and then through
 * PrepararImpressao, which checks the fields and clones the cursors. Verbas selects and sums a
 * termination's events for all the reports, so their totals agree. The two printer classes share a
 * way of working: a vertical position y_ moves down with each block drawn, so the drawing calls
 * must stay in page order.
 */
#include "staffdesk/termination-filings/nmoxRRTermoRescisaoCtroTrab.h"

#include <cmath>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Rounding.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Params.h"
#include "platform/db/ExecutarSQL.h"

namespace staffdesk {

namespace {

using pl::TnAlinhamentoPdf;
using pl::TnColunaPdf;
using pl::TnDocumentoPdf;

// Margin kept on each of the four sides; Largura and Fundo of both printers derive the usable area
// from it.
constexpr float kMargem = 28;
constexpr float kRotulo = 5.5f;  // a field's number and caption
constexpr float kValor = 8;      // its value
// Must leave room for both baselines that Campos sets, the caption at 7 and the value at 17 below
// the top of the box.
constexpr float kAlturaCampo = 21;
constexpr float kAlturaLinha = 11;
constexpr TnAlinhamentoPdf kEsq = TnAlinhamentoPdf::Esquerda;
constexpr TnAlinhamentoPdf kDir = TnAlinhamentoPdf::Direita;
constexpr TnAlinhamentoPdf kCentro = TnAlinhamentoPdf::Centro;

// A missing field and a null one both give an empty text, so a misspelt field name prints as a
// blank here; the field checks in PrepararImpressao are what catch it. The trim also lets Verbas
// compare keys coming from two datasets.
std::string Texto(const pl::TnClientDataSet& ds, const char* campo) {
  const pl::TField* f = ds.FindField(campo);
  return f == nullptr || f->IsNull() ? std::string() : pl::Trim(f->AsString());
}

// Follows the same rule as Texto: a missing or null date prints as a blank.
std::string Data(const pl::TnClientDataSet& ds, const char* campo) {
  const pl::TField* f = ds.FindField(campo);
  return f == nullptr || f->IsNull() ? std::string() : pl::FormatarDataPdf(f->AsDateTime());
}

double Numero(const pl::TField& f) { return f.IsNull() ? 0.0 : f.AsFloat(); }

// CNPJ, CPF or CEI by the count of digits; another text as it is.
std::string Inscricao(const std::string& s) {
  const std::string d = pl::LimparStrToInteger(s);
  if (d.size() == 14) return pl::FormatarInscrFederal(1, d);
  if (d.size() == 11) return pl::FormatarInscrFederal(0, d);
  if (d.size() == 12) return pl::FormatarInscrFederal(2, d);
  return s;
}

// Eight digits are split five and three, as 01234567 into 01234-567; a text with another count of
// digits is printed as it came.
std::string Cep(const std::string& s) {
  const std::string d = pl::LimparStrToInteger(s);
  return d.size() == 8 ? d.substr(0, 5) + "-" + d.substr(5) : s;
}

// Formatted only with exactly 11 digits, so an incomplete number shows as recorded.
std::string Pis(const std::string& s) {
  const std::string d = pl::LimparStrToInteger(s);
  return d.size() == 11 ? pl::FormatarInscrFederal(3, d) : s;
}

// Street type, street, number and complement, as far as given.
std::string Endereco(const std::string& tipo, const std::string& rua, const std::string& numero,
                     const std::string& complemento) {
  // "Rua", "das Flores", "10" and no complement give "Rua das Flores, 10". The separator is added
  // only when something precedes it, so a number without a street does not start with a comma.
  std::string r = tipo.empty() ? rua : rua.empty() ? tipo : tipo + " " + rua;
  if (!numero.empty()) r += (r.empty() ? "" : ", ") + numero;
  if (!complemento.empty()) r += (r.empty() ? "" : ", ") + complemento;
  return r;
}

// A field of the form: its number and caption above, the value below.
struct TCampo {
  std::string Rotulo, Valor;
  float Largura;  // share of the line's width
  TnAlinhamentoPdf Alinhamento = kEsq;
};

// One event line: the form's field, the event, its reference and value.
struct TLinha {
  std::string Campo, Evento, Descricao, Referencia;
  double Valor;
};

// A termination's events, the earnings and the deductions apart with their
// sums.
struct TVerbas {
  // The sums add the amounts with their recorded sign, and the callers work out the net as Bruto -
  // Deducoes.
  std::vector<TLinha> Proventos, Descontos;
  double Bruto = 0, Deducoes = 0;
};

// Scans the whole event dataset for the three keys of one termination and leaves its cursor at the
// end. The keys are compared as trimmed text, so they must be written alike in both datasets. The
// order of the dataset is kept within each side.
TVerbas Verbas(pl::TnClientDataSet& e, const std::string& empresa, const std::string& contrato,
               const std::string& complementar) {
  TVerbas r;
  for (e.First(); !e.Eof(); e.Next()) {
    if (Texto(e, "CODIGOEMPRESA") != empresa || Texto(e, "CODIGOFUNCCONTR") != contrato ||
        Texto(e, "COMPLEMENTAR") != complementar)
      continue;
    const int tipo = e.FieldByName("TIPOEVENTO")->IsNull() ? 0 : e.FieldByName("TIPOEVENTO")->AsInteger();
    const double valor = Numero(*e.FieldByName("VALOREVENTO"));
    // Types 1 and 2 are summed as earnings and type 3 as deductions; another type, or an amount
    // under half a cent, is neither listed nor summed. The absolute value keeps negative amounts:
    // an earning of -15.00 is listed and lowers the gross.
    if ((tipo != 1 && tipo != 2 && tipo != 3) || std::fabs(valor) < 0.005) continue;
    const int tipoRef = e.FieldByName("TIPOREFERENCIA")->IsNull() ? 0 : e.FieldByName("TIPOREFERENCIA")->AsInteger();
    std::string campo = Texto(e, "CAMPORESCISAO");
    // A form field recorded as 0 means none and prints as a blank.
    if (campo == "0") campo.clear();
    TLinha l{campo, Texto(e, "CODIGOEVENTO"), Texto(e, "DESCREVENTO"),
             ReferenciaTRCT(tipoRef, Numero(*e.FieldByName("REFEREVENTO"))), valor};
    if (tipo == 3) {
      // The sum is taken from the same amount as the listed line, so the printed total matches the
      // lines above it.
      r.Deducoes += valor;
      r.Descontos.push_back(std::move(l));
    } else {
      r.Bruto += valor;
      r.Proventos.push_back(std::move(l));
    }
  }
  return r;
}

// The forms drawn from a recorded termination: the termination itself,
// its discharge and its ratification (signed by the assistant too).
struct TFormulario {
  const char* Nome;
  const char* Titulo;
  bool Homologacao;
  const char* Legenda;  // its entry in the termination work area
};
// The first entry is also what FormularioDe falls back to, so the order matters. The printer keeps
// a reference into this table.
constexpr TFormulario kFormularios[] = {
    {kRelatorioTRCT, "TERMO DE RESCISÃO DO CONTRATO DE TRABALHO", false,
     "Termo de Rescisão do Contrato de Trabalho"},
    {kRelatorioQuitacao, "TERMO DE QUITAÇÃO DE CONTRATO DE TRABALHO", false,
     "Termo de Quitação de Contrato de Trabalho"},
    {kRelatorioHomologacao, "TERMO DE HOMOLOGAÇÃO DE CONTRATO DE TRABALHO", true,
     "Termo de Homologação de Contrato de Trabalho"},
};

// The terminations and their events of a report, every field checked before
// anything is drawn, as cursors of their own; refused when there is nothing.
struct TRescisoesImpressao {
  // Owns the clones; they must live as long as the printing loop that walks them.
  std::unique_ptr<pl::TnClientDataSet> rescisoes, eventos;
};

// Both datasets are demanded and their fields checked first, so a wrong dataset is refused before
// a page exists. The termination fields differ by report and are passed in, while the event fields
// are those Verbas needs and are common to all.
TRescisoesImpressao PrepararImpressao(const pl::TnDadosRelatorio& d, std::span<const char* const> camposRescisao) {
  const pl::TnClientDataSet& rescisoes = d.DataSetExigido(kDataSetRescisaoTRCT);
  const pl::TnClientDataSet& eventos = d.DataSetExigido(kDataSetEventoTRCT);
  for (const char* c : camposRescisao) CampoExigido(d, kDataSetRescisaoTRCT, rescisoes, c);
  for (const char* c : kCamposEventoTRCT) CampoExigido(d, kDataSetEventoTRCT, eventos, c);
  // Printing moves the cursors many times, as Verbas rescans the events for each termination. The
  // clones keep the caller's own position untouched; the const_cast is there because the datasets
  // arrive as const.
  TRescisoesImpressao p{pl::CloneCDS(const_cast<pl::TnClientDataSet&>(rescisoes), true),
                        pl::CloneCDS(const_cast<pl::TnClientDataSet&>(eventos), true)};
  // Only an empty termination list is refused here; a termination without events still prints,
  // with "Nenhum evento" on the form and zero totals.
  if (p.rescisoes->IsEmpty()) throw pl::EnRelatorioVazio("Relatório " + d.Nome + ": nenhuma rescisão para imprimir.");
  return p;
}

const TFormulario& FormularioDe(const std::string& nome) {
  for (const TFormulario& f : kFormularios)
    if (pl::SameText(nome, f.Nome)) return f;
  // An unknown name is drawn as the plain termination form instead of being refused.
  return kFormularios[0];
}

// Draws the three numbered forms, which share one layout and differ in title and in the
// assistant's signature row. Each termination starts on a page of its own.
class TImpressorTRCT {
 public:
  TImpressorTRCT(TnDocumentoPdf& doc, const pl::TnDadosRelatorio& d)
      : doc_(doc), d_(d), formulario_(FormularioDe(d.Nome)) {}

  void Imprimir() {
    // The two clones belong to these bindings and live until the loop ends; the event cursor is
    // shared by all the terminations.
    auto [r, e] = PrepararImpressao(d_, kCamposRescisaoTRCT);
    for (r->First(); !r->Eof(); r->Next()) Rescisao(*r, *e);
  }

 private:
  float Largura() const { return doc_.Largura() - 2 * kMargem; }
  float Fundo() const { return doc_.Altura() - kMargem; }

  // Opens a page and sets y_ afresh, so a position kept from before the call is no longer valid. A
  // continuation page prints nome_, which Rescisao must therefore set before drawing starts. The
  // body begins at 28 + 12 + 16 = 56.
  void Titulo(bool continuacao) {
    doc_.NovaPagina(false);
    y_ = kMargem + 12;
    doc_.Texto(kMargem, y_, formulario_.Titulo, {12, true}, kCentro, Largura());
    doc_.NumeroPagina(kMargem, y_ + 10, {6, false}, kDir, Largura());
    if (continuacao) doc_.Texto(kMargem, y_ + 10, nome_ + " (continuação)", {7, false}, kEsq, Largura() - 80);
    y_ += 16;
  }

  void Secao(const std::string& titulo) {
    doc_.Retangulo(kMargem, y_, Largura(), 10, 0.5f, 0.85f);
    doc_.Texto(kMargem + 3, y_ + 7.5f, titulo, {7, true}, kEsq, Largura() - 6);
    y_ += 10;
  }

  // A line of fields side by side in boxes.
  void Campos(const std::vector<TCampo>& campos) {
    // The shares of a line should add up to 1 to fill the width. On a page 595 wide the usable
    // width is 595 - 56 = 539, and a share of 0.25 takes 134.75. y_ moves once, after the whole
    // line.
    float x = kMargem;
    for (const TCampo& c : campos) {
      const float w = Largura() * c.Largura;
      doc_.Retangulo(x, y_, w, kAlturaCampo, 0.4f);
      doc_.Texto(x + 2, y_ + 7, c.Rotulo, {kRotulo, false}, kEsq, w - 4);
      doc_.Texto(x + 2, y_ + 17, c.Valor, {kValor, false}, c.Alinhamento, w - 4);
      x += w;
    }
    y_ += kAlturaCampo;
  }

  const std::vector<TnColunaPdf>& Colunas() {
    // Built at the first use and then kept, so the width must be known by then; the tables are
    // drawn after Titulo has opened a page. The shares add up to 1.
    if (colunas_.empty()) {
      const float w = Largura();
      colunas_ = {{"Campo", w * 0.08f, kEsq},
                  {"Evento", w * 0.09f, kDir},
                  {"Descrição", w * 0.53f, kEsq},
                  {"Referência", w * 0.13f, kDir},
                  {"Valor", w * 0.17f, kDir}};
    }
    return colunas_;
  }

  // Room for `altura` more points, else a page that goes on with the
  // same termination.
  void Espaco(float altura, const std::string& tabela) {
    // The caller must draw from y_ after this call, since a page change resets it. With a table
    // name, the section bar and column titles are repeated on the new page; with an empty one only
    // the page title is.
    if (y_ + altura <= Fundo()) return;
    Titulo(true);
    if (!tabela.empty()) {
      Secao(tabela + " (continuação)");
      y_ = doc_.TitulosTabela(kMargem, y_, Colunas(), {7, true});
    }
  }

  // The lines of one side with its total line.
  void Tabela(const std::string& titulo, const std::vector<TLinha>& linhas, const std::string& rotuloTotal,
              double total) {
    // Asks for the section bar and three lines, 10 + 33 = 43, so that a heading is not left alone
    // at the foot of a page. No table name is passed because there is nothing to continue yet.
    Espaco(10 + 3 * kAlturaLinha, {});
    Secao(titulo);
    y_ = doc_.TitulosTabela(kMargem, y_, Colunas(), {7, true});
    if (linhas.empty()) {
      y_ = doc_.LinhaTabela(kMargem, y_, Colunas(), {"", "", "Nenhum evento", "", ""}, {7.5f, false});
    }
    for (const TLinha& l : linhas) {
      // Checked before each line, so a long table breaks between lines and goes on under repeated
      // titles.
      Espaco(kAlturaLinha, titulo);
      y_ = doc_.LinhaTabela(kMargem, y_, Colunas(),
                            {l.Campo, l.Evento, l.Descricao, l.Referencia, pl::FormatarValorPdf(l.Valor)},
                            {7.5f, false});
    }
    // The total passes the table name too: if it falls alone on a new page, it still stands under
    // its section and columns. The extra 2 covers the rule and the gap above the line.
    Espaco(kAlturaLinha + 2, titulo);
    doc_.Linha(kMargem, y_, kMargem + Largura(), y_, 0.4f);
    y_ = doc_.LinhaTabela(kMargem, y_ + 1, Colunas(), {"", "", rotuloTotal, "", pl::FormatarValorPdf(total)},
                          {7.5f, true});
    y_ += 4;
  }

  // Draws one term from top to bottom. The identification boxes have fixed heights and follow the
  // title on the first page without space checks; the checks start with the event tables, whose
  // length varies.
  void Rescisao(const pl::TnClientDataSet& r, pl::TnClientDataSet& e) {
    const std::string empresa = Texto(r, "CODIGOEMPRESA");
    const std::string contrato = Texto(r, "CODIGOFUNCCONTR");
    const std::string complementar = Texto(r, "COMPLEMENTAR");
    nome_ = Texto(r, "NOMEFUNC");
    // Lines and sums are gathered before drawing, so page breaks cannot affect the totals.
    const TVerbas v = Verbas(e, empresa, contrato, complementar);
    const std::vector<TLinha>& proventos = v.Proventos;
    const std::vector<TLinha>& descontos = v.Descontos;
    const double bruto = v.Bruto, deducoes = v.Deducoes;
    // Each term is numbered by itself ("Página 1 de 1" on a one-page term).
    doc_.NovoGrupoPaginas();
    Titulo(false);
    Secao("IDENTIFICAÇÃO DO EMPREGADOR");
    Campos({{"01 CNPJ/CEI", Inscricao(Texto(r, "INSCRFEDERAL")), 0.25f},
            {"02 Razão Social/Nome", Texto(r, "NOMEEMPRESA"), 0.75f}});
    Campos({{"03 Endereço (logradouro, nº, andar, apartamento)",
             Endereco(Texto(r, "LOGRADOUROESTAB"), Texto(r, "ENDERESTAB"), Texto(r, "NUMENDERESTAB"),
                      Texto(r, "COMPLENDERESTAB")),
             0.6f},
            {"04 Bairro", Texto(r, "BAIRROENDERESTAB"), 0.4f}});
    // The service taker or construction work (field 09) is not recorded
    // with the termination: the field is left blank.
    Campos({{"05 Município", Texto(r, "MUNICIPIOESTAB"), 0.3f},
            {"06 UF", Texto(r, "UFESTAB"), 0.08f},
            {"07 CEP", Cep(Texto(r, "CEPENDERESTAB")), 0.14f},
            {"08 CNAE", Texto(r, "CODIGOATIVFEDERAL"), 0.16f},
            {"09 CNPJ/CEI Tomador/Obra", "", 0.32f}});
    Secao("IDENTIFICAÇÃO DO TRABALHADOR");
    Campos({{"10 PIS/PASEP", Pis(Texto(r, "PISFUNC")), 0.25f}, {"11 Nome", nome_, 0.75f}});
    Campos({{"12 Endereço (logradouro, nº, andar, apartamento)",
             Endereco(Texto(r, "LOGRADOUROFUNC"), Texto(r, "ENDERECO"), Texto(r, "NUMEROENDER"),
                      Texto(r, "COMPLENDER")),
             0.6f},
            {"13 Bairro", Texto(r, "BAIRRO"), 0.4f}});
    // Joins only the parts that are present: 12345, 001 and SP give "12345 / 001 / SP", and
    // without a series "12345 / SP".
    std::string ctps = Texto(r, "NUMEROCTPS");
    for (const char* c : {"SERIECTPS", "SIGLAESTADOCTPS"})
      if (!Texto(r, c).empty()) ctps += (ctps.empty() ? "" : " / ") + Texto(r, c);
    Campos({{"14 Município", Texto(r, "MUNICIPIOFUNC"), 0.3f},
            {"15 UF", Texto(r, "UFFUNC"), 0.08f},
            {"16 CEP", Cep(Texto(r, "CEP")), 0.14f},
            {"17 Carteira de Trabalho (nº, série, UF)", ctps, 0.48f}});
    // An empty number stays blank instead of being passed to the formatter.
    const std::string cpf = pl::LimparStrToInteger(Texto(r, "CPFFUNC"));
    Campos({{"18 CPF", cpf.empty() ? std::string() : pl::FormatarInscrFederal(0, cpf), 0.2f},
            {"19 Data de Nascimento", Data(r, "DATANASC"), 0.18f},
            {"20 Nome da Mãe", Texto(r, "NOMEMAE"), 0.62f}});
    // Complement 0, or none, is the ordinary termination; another number is named in the section
    // title, which tells several terms of one contract apart.
    Secao(complementar == "0" || complementar.empty() ? "DADOS DO CONTRATO"
                                                      : "DADOS DO CONTRATO (rescisão complementar " + complementar + ")");
    // Null prints as a blank and not as 0,00; LerRescisoes relies on this when it finds no
    // remuneration.
    const pl::TField& remun = *r.FieldByName("REMUNULT");
    // The form's code of the contract type (1 indeterminate, 2 and 3 fixed
    // term with and without the early-termination clause ...).
    Campos({{"21 Tipo de Contrato", Texto(r, "TIPOCONTRHOMOLOGNET"), 0.3f},
            {"22 Causa do Afastamento", Texto(r, "DESCRCAUSA"), 0.45f},
            {"23 Remuneração Mês Anterior Afastamento", remun.IsNull() ? "" : pl::FormatarValorPdf(remun.AsFloat()),
             0.25f, kDir}});
    // The box shows two digits, so a category recorded as 1 prints as 01.
    std::string categoria = Texto(r, "CATEGORIA");
    if (categoria.size() == 1) categoria = "0" + categoria;
    // The alimony percentages of the termination and of the FGTS withdrawal
    // (fields 28 and 29) are not recorded with it: the fields are left blank.
    Campos({{"24 Data de Admissão", Data(r, "DATAADM"), 0.13f},
            {"25 Data do Aviso Prévio", Data(r, "DATAAVISOPREVIO"), 0.13f},
            {"26 Data de Afastamento", Data(r, "DATARESC"), 0.13f},
            {"27 Cód. Afastamento", Texto(r, "CAUSAAFASTHOMOLOGNET"), 0.13f},
            {"28 Pensão Alim. (%) (TRCT)", "", 0.14f},
            {"29 Pensão Alim. (%) (Saque FGTS)", "", 0.18f},
            {"30 Categoria do Trabalhador", categoria, 0.16f}});
    // The registration and the name are joined by a dash only when both exist, so one alone prints
    // without a stray separator.
    std::string sindicato = Inscricao(Texto(r, "INSCRFEDERALSIND"));
    if (!Texto(r, "NOMESIND").empty()) sindicato += (sindicato.empty() ? "" : " - ") + Texto(r, "NOMESIND");
    Campos({{"31 Código Sindical", Texto(r, "CODIGOSINDMTE"), 0.2f},
            {"32 CNPJ e Nome da Entidade Sindical Laboral", sindicato, 0.8f}});
    y_ += 4;
    Espaco(12, {});
    doc_.Texto(kMargem, y_ + 8, "DISCRIMINAÇÃO DAS VERBAS RESCISÓRIAS", {9, true}, kCentro, Largura());
    y_ += 12;
    Tabela("VERBAS RESCISÓRIAS", proventos, "TOTAL RESCISÓRIO BRUTO", bruto);
    Tabela("DEDUÇÕES", descontos, "TOTAL DAS DEDUÇÕES", deducoes);
    // Keeps the 16-high net box whole: 21 + 4 = 25 points are asked for, against the 22 that the
    // box and its gap use.
    Espaco(kAlturaCampo + 4, {});
    doc_.Retangulo(kMargem, y_, Largura(), 16, 0.6f, 0.92f);
    doc_.Texto(kMargem + 3, y_ + 11, "VALOR LÍQUIDO", {9, true}, kEsq, Largura() / 2);
    // The net is worked out from the sums and formatted afterwards: 3000.00 gross less 450.25
    // gives 2549.75.
    doc_.Texto(kMargem, y_ + 11, pl::FormatarValorPdf(bruto - deducoes), {9, true}, kDir, Largura() - 3);
    y_ += 22;
    // Signatures of the receipt (and of the assistant of a ratification).
    Espaco(5 * kAlturaCampo, {});
    // The space asked for just above is five boxes, 105 points, while at most three rows (63) are
    // drawn, so the signatures stay together on one page.
    Campos({{"Local e data do recebimento", "", 0.5f}, {"Carimbo e assinatura do empregador ou preposto", "", 0.5f}});
    Campos({{"Assinatura do trabalhador", "", 0.5f}, {"Assinatura do responsável legal do trabalhador", "", 0.5f}});
    if (formulario_.Homologacao)
      Campos({{"Local e data da homologação", "", 0.5f}, {"Carimbo e assinatura do assistente", "", 0.5f}});
  }

  // The printer holds references to the document and the data, so both must outlive it; it is
  // created for a single Imprimir call.
  TnDocumentoPdf& doc_;
  const pl::TnDadosRelatorio& d_;
  const TFormulario& formulario_;
  std::vector<TnColunaPdf> colunas_;
  std::string nome_;
  float y_ = 0;
};

// The receipts and the statement of a termination: the company, the
// contract and its dates, the events with earnings and deductions in two
// columns, their totals and the net; the receipts with the worker's
// signature. As many terminations a page as fit.
struct TRecibo {
  const char* Nome;
  const char* Titulo;
  bool Assinatura;
};
// The names must match the registered report names, and the first entry is the default for a name
// not found. Assinatura decides both the signature block and the space reserved for it.
constexpr TRecibo kRecibos[] = {
    {kRelatorioReciboRescisao, "Recibo Rescisão", true},
    {kRelatorioReciboRescisaoBranco, "Recibo Rescisão Branco", true},
    {kRelatorioDemonstRescisao, "Demonstrativo Rescisão", false},
};

// Unlike the numbered forms, these follow one another on a page. Rescisao decides between going on
// and a new page, and NovaPagina plus Cabecalho restart the table after a break.
class TImpressorRecibo {
 public:
  // A name that matches no entry leaves recibo_ on the first receipt, so the pointer is valid in
  // every case.
  TImpressorRecibo(TnDocumentoPdf& doc, const pl::TnDadosRelatorio& d) : doc_(doc), d_(d) {
    for (const TRecibo& r : kRecibos)
      if (pl::SameText(d.Nome, r.Nome)) recibo_ = &r;
  }

  void Imprimir() {
    // These are the fields Cabecalho and Rescisao read. A field newly read there belongs here as
    // well, because Texto and Data would turn its absence into a blank without an error.
    static constexpr const char* kCampos[] = {"CODIGOEMPRESA", "NOMEEMPRESA", "INSCRFEDERAL", "CODIGOFUNCCONTR",
                                              "COMPLEMENTAR", "NOMEFUNC",    "DATAADM",      "DATARESC",
                                              "DATAPGTORESC",  "DESCRCAUSA"};
    auto [r, e] = PrepararImpressao(d_, kCampos);
    for (r->First(); !r->Eof(); r->Next()) Rescisao(*r, *e);
  }

 private:
  float Largura() const { return doc_.Largura() - 2 * kMargem; }
  float Fundo() const { return doc_.Altura() - kMargem; }

  // Sets the columns and y_ together; it must run before the first table line, as colunas_ starts
  // empty. The column shares add up to 1.
  void NovaPagina() {
    doc_.NovaPagina(false);
    // The widths are known once the page is.
    const float w = Largura();
    colunas_ = {{"Código", w * 0.09f, kDir},    {"Descrição", w * 0.46f, kEsq}, {"Referência", w * 0.13f, kDir},
                {"Proventos", w * 0.16f, kDir}, {"Descontos", w * 0.16f, kDir}};
    doc_.NumeroPagina(kMargem, kMargem + 8, {6, false}, kDir, Largura());
    y_ = kMargem + 14;
  }

  // The box is 44 high and holds four text lines; y_ then moves 46 and the column titles follow. A
  // page change within a termination calls this again, so the lines on the new page keep their
  // company, contract and titles.
  void Cabecalho(const pl::TnClientDataSet& r, bool continuacao) {
    doc_.Retangulo(kMargem, y_, Largura(), 44, 0.5f);
    doc_.Texto(kMargem + 4, y_ + 12, std::string(recibo_->Titulo) + (continuacao ? " (continuação)" : ""), {10, true},
               kEsq, Largura() - 8);
    std::string empresa = Texto(r, "CODIGOEMPRESA") + " - " + Texto(r, "NOMEEMPRESA");
    const std::string cnpj = Inscricao(Texto(r, "INSCRFEDERAL"));
    if (!cnpj.empty()) empresa += "   CNPJ/CEI: " + cnpj;
    doc_.Texto(kMargem + 4, y_ + 23, "Empresa: " + empresa, {7.5f, false}, kEsq, Largura() - 8);
    std::string contrato = "Contrato: " + Texto(r, "CODIGOFUNCCONTR") + " - " + Texto(r, "NOMEFUNC");
    // Complement 0 is the ordinary termination and is not mentioned.
    if (Texto(r, "COMPLEMENTAR") != "0") contrato += "   Rescisão complementar " + Texto(r, "COMPLEMENTAR");
    doc_.Texto(kMargem + 4, y_ + 32, contrato, {7.5f, false}, kEsq, Largura() - 8);
    doc_.Texto(kMargem + 4, y_ + 41,
               "Admissão: " + Data(r, "DATAADM") + "   Afastamento: " + Data(r, "DATARESC") +
                   "   Pagamento: " + Data(r, "DATAPGTORESC") + "   Causa: " + Texto(r, "DESCRCAUSA"),
               {7.5f, false}, kEsq, Largura() - 8);
    y_ += 46;
    y_ = doc_.TitulosTabela(kMargem, y_, colunas_, {7, true});
  }

  void Rescisao(const pl::TnClientDataSet& r, pl::TnClientDataSet& e) {
    const TVerbas v = Verbas(e, Texto(r, "CODIGOEMPRESA"), Texto(r, "CODIGOFUNCCONTR"), Texto(r, "COMPLEMENTAR"));
    // The head, a few lines and the totals together, else a new page.
    if (doc_.Paginas() == 0 || y_ + 46 + 14 + 4 * kAlturaLinha > Fundo())
      NovaPagina();
    else
      y_ += 12;
    // The test above asks for 46 for the box, 14 for the column titles and four lines of 11, 104
    // in all. With no page yet the first termination opens one; a later one that fits is set 12
    // below the previous.
    Cabecalho(r, false);
    // Draws one event and breaks the page first when it does not fit. The amount goes into one of
    // the two value columns and the other stays empty.
    auto linha = [&](const TLinha& l, bool desconto) {
      if (y_ + kAlturaLinha > Fundo()) {
        NovaPagina();
        Cabecalho(r, true);
      }
      const std::string valor = pl::FormatarValorPdf(l.Valor);
      y_ = doc_.LinhaTabela(kMargem, y_, colunas_,
                            {l.Evento, l.Descricao, l.Referencia, desconto ? "" : valor, desconto ? valor : ""},
                            {7.5f, false});
    };
    // Earnings come first and deductions after them, in one continuous table.
    for (const TLinha& l : v.Proventos) linha(l, false);
    for (const TLinha& l : v.Descontos) linha(l, true);
    // The totals and the signature are kept together: 2 × 11 + 6 = 28 points, or 58 with a
    // signature. A change to the block below must be matched here.
    const float rodape = 2 * kAlturaLinha + 6 + (recibo_->Assinatura ? 30 : 0);
    if (y_ + rodape > Fundo()) {
      NovaPagina();
      Cabecalho(r, true);
    }
    doc_.Linha(kMargem, y_, kMargem + Largura(), y_, 0.4f);
    y_ = doc_.LinhaTabela(kMargem, y_ + 1, colunas_,
                          {"", "Totais", "", pl::FormatarValorPdf(v.Bruto), pl::FormatarValorPdf(v.Deducoes)},
                          {7.5f, true});
    y_ = doc_.LinhaTabela(kMargem, y_, colunas_, {"", "Valor Líquido", "", "", pl::FormatarValorPdf(v.Bruto - v.Deducoes)},
                          {8, true});
    if (recibo_->Assinatura) {
      // Leaves 22 points of blank space for signing above the rules; with the 8 that follow them
      // this uses the 30 reserved in rodape.
      y_ += 22;
      doc_.Linha(kMargem, y_, kMargem + Largura() * 0.3f, y_, 0.4f);
      doc_.Linha(kMargem + Largura() * 0.45f, y_, kMargem + Largura(), y_, 0.4f);
      doc_.Texto(kMargem, y_ + 7, "Data", {6.5f, false}, kEsq, Largura() * 0.3f);
      doc_.Texto(kMargem + Largura() * 0.45f, y_ + 7, "Assinatura do trabalhador", {6.5f, false}, kEsq,
                 Largura() * 0.55f);
      y_ += 8;
    }
  }

  TnDocumentoPdf& doc_;
  const pl::TnDadosRelatorio& d_;
  const TRecibo* recibo_ = &kRecibos[0];
  std::vector<TnColunaPdf> colunas_;
  float y_ = 0;
};

// Tells a blank parameter from a zero: blank gives 0 with tem false, "0" gives 0 with tem true.
// Callers must test tem, since complement 0 is a real value. A text that is not a whole number
// raises and names the parameter.
int InteiroDoParametro(const pl::TnDadosRelatorio& d, const char* nome, const std::string& oQue, bool& tem) {
  const std::string v = pl::Trim(d.Parametro(nome));
  tem = !v.empty();
  int n = 0;
  if (tem && !pl::TryStrToInt(v, n))
    throw pl::Exception("Relatório " + d.Nome + ": " + oQue + " \"" + v + "\" não é um código.");
  return n;
}

// The recorded terminations the parameters name and their events, for a
// report run by name: the company (pCodigoEmpresa), then a contract
// (pCodigoFuncContr, its complement pComplementar or all of them) or the
// terminations dated within a calculation period (pCodigoPerCalculo).
struct TDadosLidos {
  // Owns both datasets; ComRescisoes passes on plain pointers to them.
  std::unique_ptr<pl::TnClientDataSet> Rescisoes, Eventos;
};

// Checks the parameters, builds one filter, reads the terminations, fills in a missing
// remuneration, reads the events, and refuses a termination that has none. The result has the
// fields the printers ask for, so they work the same as with supplied datasets.
TDadosLidos LerRescisoes(const pl::TnDadosRelatorio& d) {
  const std::string prefixo = "Relatório " + d.Nome + ": ";
  bool temEmpresa = false, temContrato = false, temComplementar = false, temPeriodo = false;
  int empresa = 0;
  // The first of these names that is not blank wins. A value that is not a number raises at once
  // and does not fall through to the next name.
  for (const char* p : {"pCodigoEmpresa", "pEmpresaAtiva", "gCodigoEmpresaAtiva"}) {
    empresa = InteiroDoParametro(d, p, "a empresa", temEmpresa);
    if (temEmpresa) break;
  }
  if (!temEmpresa) throw pl::Exception(prefixo + "falta a empresa (pCodigoEmpresa).");
  const int contrato = InteiroDoParametro(d, "pCodigoFuncContr", "o contrato", temContrato);
  const int complementar = InteiroDoParametro(d, "pComplementar", "a rescisão complementar", temComplementar);
  const int periodo = InteiroDoParametro(d, "pCodigoPerCalculo", "o período de cálculo", temPeriodo);
  // Without this check the filter would hold the company alone and select all of its terminations.
  if (!temContrato && !temPeriodo)
    throw pl::Exception(prefixo + "falta o contrato (pCodigoFuncContr) ou o período de cálculo (pCodigoPerCalculo).");
  // The filter and its arguments serve both the termination and the event statement, so both must
  // give RESCISAO the alias R. A condition added here needs its argument added in the same branch.
  std::string filtro = " WHERE R.CODIGOEMPRESA = :E";
  pl::TParams args;
  args.Add("E").SetValue(pl::Variant(empresa));
  if (temContrato) {
    filtro += " AND R.CODIGOFUNCCONTR = :C";
    args.Add("C").SetValue(pl::Variant(contrato));
  }
  if (temComplementar) {
    filtro += " AND R.COMPLEMENTAR = :K";
    args.Add("K").SetValue(pl::Variant(complementar));
  }
  // A period given together with a contract narrows the selection further. The period is looked up
  // under the same company, and an unknown one raises instead of selecting nothing.
  if (temPeriodo) {
    auto p = pl::ExecutarSQL(
        "SELECT DATAINICIALFOLHA, DATAFINALFOLHA FROM PERIODOCALCULO WHERE CODIGOEMPRESA = :E AND CODIGOPERCALCULO = :P",
        pl::VarArrayOf({pl::Variant(empresa), pl::Variant(periodo)}));
    if (p->Eof())
      throw pl::Exception(prefixo + "o período de cálculo " + pl::IntToStr(periodo) + " da empresa " +
                          pl::IntToStr(empresa) + " não existe.");
    // Both ends count: a termination dated on the first or last day of the period is included.
    filtro += " AND R.DATARESC BETWEEN :I AND :F";
    args.Add("I").SetValue(pl::Variant::FromDate(p->Fields(0)->AsDateTime()));
    args.Add("F").SetValue(pl::Variant::FromDate(p->Fields(1)->AsDateTime()));
  }
  // The row of a contract's history in force at the termination.
  auto vigente = [](const char* tabela, const char* alias, const char* data) {
    // Takes the latest row dated on or before the termination. With rows from 01/01 and 01/06 and
    // a termination on 15/05, the row of 01/01 is used. The left join keeps a termination whose
    // contract has no such row, with those fields null.
    return std::string(" LEFT JOIN ") + tabela + " " + alias + " ON " + alias + ".CODIGOEMPRESA = R.CODIGOEMPRESA AND " +
           alias + ".CODIGOFUNCCONTR = R.CODIGOFUNCCONTR AND " + alias + "." + data + " = (SELECT MAX(X." + data +
           ") FROM " + tabela + " X WHERE X.CODIGOEMPRESA = R.CODIGOEMPRESA AND X.CODIGOFUNCCONTR = "
           "R.CODIGOFUNCCONTR AND X." + data + " <= R.DATARESC)";
  };
  TDadosLidos r;
  // Contract, person and company are inner joins, so a termination lacking one of them is not
  // returned; the establishment, municipality, union and other details are left joins and may come
  // back null. MIN keeps the NOMEMAE subquery to a single name when several dependants match. The
  // two establishment joins depend on the FL row chosen before them.
  r.Rescisoes = pl::ExecutarSQL(
      "SELECT R.CODIGOEMPRESA, R.CODIGOFUNCCONTR, R.COMPLEMENTAR, ES.TIPOINSCR, ES.INSCRFEDERAL, EM.NOMEEMPRESA, "
      "TE.DESCRTIPOLOGR AS LOGRADOUROESTAB, ES.ENDERESTAB, ES.NUMENDERESTAB, ES.COMPLENDERESTAB, "
      "ES.BAIRROENDERESTAB, ME.NOMEMUNIC AS MUNICIPIOESTAB, ES.SIGLAESTADO AS UFESTAB, ES.CEPENDERESTAB, "
      "ES.CODIGOATIVFEDERAL, P.PISFUNC, P.NOMEFUNC, TP.DESCRTIPOLOGR AS LOGRADOUROFUNC, P.ENDERECO, P.NUMEROENDER, "
      "P.COMPLENDER, P.BAIRRO, MP.NOMEMUNIC AS MUNICIPIOFUNC, P.SIGLAESTADO AS UFFUNC, P.CEP, CT.NUMEROCTPS, "
      "CT.SERIECTPS, CT.SIGLAESTADOCTPS, P.CPFFUNC, P.DATANASC, "
      "(SELECT MIN(D.NOMEDEPEND) FROM DEPENDENTE D WHERE D.CODIGOEMPRESA = R.CODIGOEMPRESA AND D.CODIGOFUNCCONTR = "
      "R.CODIGOFUNCCONTR AND D.PARENTESCO = 3 AND D.SEXO = '2') AS NOMEMAE, "
      "TC.DESCRTIPOCONTR, R.TIPOCONTRHOMOLOGNET, CA.DESCRCAUSA, R.REMUNULT, FC.DATAADM, R.DATAAVISOPREVIO, R.DATARESC, R.DATAPGTORESC, "
      "CA.CAUSAAFASTHOMOLOGNET, FC.CATEGORIA, S.CODIGOSINDMTE, S.INSCRFEDERAL AS INSCRFEDERALSIND, S.NOMESIND "
      "FROM RESCISAO R "
      "JOIN FUNCCONTRATO FC ON FC.CODIGOEMPRESA = R.CODIGOEMPRESA AND FC.CODIGOFUNCCONTR = R.CODIGOFUNCCONTR "
      "JOIN FUNCPESSOA P ON P.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA "
      "JOIN EMPRESA EM ON EM.CODIGOEMPRESA = R.CODIGOEMPRESA" +
          vigente("FUNCLOCAL", "FL", "DATATRANSF") +
          " LEFT JOIN ESTAB ES ON ES.CODIGOEMPRESA = R.CODIGOEMPRESA AND ES.CODIGOESTAB = FL.CODIGOESTAB "
          "LEFT JOIN TIPOLOGRADOURO TE ON TE.CODIGOTIPOLOGR = ES.CODIGOTIPOLOGR "
          "LEFT JOIN MUNICIPIO ME ON ME.SIGLAESTADO = ES.SIGLAESTADO AND ME.CODIGOMUNIC = ES.CODIGOMUNIC "
          "LEFT JOIN TIPOLOGRADOURO TP ON TP.CODIGOTIPOLOGR = P.CODIGOTIPOLOGR "
          "LEFT JOIN MUNICIPIO MP ON MP.SIGLAESTADO = P.SIGLAESTADO AND MP.CODIGOMUNIC = P.CODIGOMUNIC" +
          vigente("FUNCCTPS", "CT", "DATAINICIAL") + vigente("FUNCSINDICATO", "FS", "DATAINICIAL") +
          " LEFT JOIN SINDICATO S ON S.CODIGOSIND = FS.CODIGOSIND "
          "LEFT JOIN TIPOCONTRATO TC ON TC.CODIGOTIPOCONTR = FC.CODIGOTIPOCONTR "
          "LEFT JOIN CAUSADEMISSAO CA ON CA.CODIGOCAUSA = R.CODIGOCAUSA" +
          filtro + " ORDER BY R.CODIGOFUNCCONTR, R.COMPLEMENTAR",
      args);
  // A contract named by the caller but not found is a plain error, whereas a period with no
  // terminations raises the empty-report exception, the same type PrepararImpressao uses.
  if (r.Rescisoes->IsEmpty()) {
    if (temContrato)
      throw pl::Exception(prefixo + "o contrato " + pl::IntToStr(contrato) + " da empresa " + pl::IntToStr(empresa) +
                          " não tem rescisão" +
                          (temComplementar ? " complementar " + pl::IntToStr(complementar) : std::string()) + ".");
    throw pl::EnRelatorioVazio(prefixo + "nenhuma rescisão no período de cálculo " + pl::IntToStr(periodo) +
                               " da empresa " + pl::IntToStr(empresa) + ".");
  }
  // The remuneration of the month before the termination, when the
  // termination does not hold it (empty or 0): the earnings the monthly
  // payroll of that month recorded for the contract; that month not
  // calculated, the contract's monthly salary in force at its end; neither
  // (an hourly or other salary kind): the field stays blank, never 0,00.
  for (r.Rescisoes->First(); !r.Rescisoes->Eof(); r.Rescisoes->Next()) {
    pl::TnClientDataSet& res = *r.Rescisoes;
    const pl::TField& gravada = *res.FieldByName("REMUNULT");
    // An amount of at least half a cent is kept as recorded. Without a termination date there is
    // no previous month to look up, so the row is left alone.
    if ((!gravada.IsNull() && std::fabs(gravada.AsFloat()) >= 0.005) || res.FieldByName("DATARESC")->IsNull()) continue;
    // The first day of the month before: 15/03/2024 gives 01/02/2024, and a date in January gives
    // 01/12 of the year before. It is compared with COMPET, so it must be the first day.
    const pl::TDateTime anterior =
        pl::StartOfTheMonth(pl::IncMonth(pl::StartOfTheMonth(res.FieldByName("DATARESC")->AsDateTime()), -1));
    auto pago = pl::ExecutarSQL(
        "SELECT SUM(C.VALOREVENTO) FROM CALCULOEVENTO C JOIN PERIODOCALCULO P ON P.CODIGOEMPRESA = C.CODIGOEMPRESA "
        "AND P.CODIGOPERCALCULO = C.CODIGOPERCALCULO JOIN EVENTO E ON E.CODIGOEVENTO = C.CODIGOEVENTO "
        "WHERE C.CODIGOEMPRESA = :E AND C.CODIGOFUNCCONTR = :F AND P.COMPET = :C AND P.CODIGOTIPOCALC = 1 "
        "AND E.TIPOEVENTO IN (1, 2)",
        pl::VarArrayOf({res.FieldByName("CODIGOEMPRESA")->AsInteger(), res.FieldByName("CODIGOFUNCCONTR")->AsInteger(),
                        pl::Variant::FromDate(anterior)}));
    pl::Variant remuneracao;
    // A SUM without matching rows still returns one row holding null, so the null test is what
    // detects a month not calculated.
    if (!pago->IsEmpty() && !pago->Fields(0)->IsNull()) {
      remuneracao = pl::Variant(pl::RoundValor(pago->Fields(0)->AsFloat(), 2));
    } else {
      // The newest salary starting by the last day of the previous month comes first, for instance
      // by 29/02/2024 for a termination in March 2024; SEQ decides between rows of the same date.
      auto salario = pl::ExecutarSQL(
          "SELECT S.TIPOSALARIO, S.VALORSAL FROM FUNCSALARIO S WHERE S.CODIGOEMPRESA = :E AND "
          "S.CODIGOFUNCCONTR = :F AND S.DATAINICIAL <= :D ORDER BY S.DATAINICIAL DESC, S.SEQ DESC",
          pl::VarArrayOf({res.FieldByName("CODIGOEMPRESA")->AsInteger(),
                          res.FieldByName("CODIGOFUNCCONTR")->AsInteger(),
                          pl::Variant::FromDate(pl::DateOf(pl::EndOfTheMonth(anterior)))}));
      // Only the first row is looked at: when the salary in force is of another kind, an older
      // monthly one is not used in its place.
      if (!salario->IsEmpty() && !salario->Fields(0)->IsNull() && salario->Fields(0)->AsInteger() == 1)
        remuneracao = pl::Variant(pl::RoundValor(salario->Fields(1)->AsFloat(), 2));
    }
    // The value goes into the dataset just read, for printing; no statement here writes it to
    // RESCISAO. A recorded 0 with no source found becomes null, so the form shows a blank.
    res.Edit();
    res.FieldByName("REMUNULT")->SetValue(remuneracao.IsEmpty() ? pl::Variant::Null() : remuneracao);
    res.Post();
  }
  // REFEREVENTO exists in both tables: the one in EVENTO tells how to read the reference and is
  // renamed TIPOREFERENCIA, while the one in RESCISAOEVENTO is the quantity itself. ReferenciaTRCT
  // needs the two together.
  r.Eventos = pl::ExecutarSQL(
      "SELECT V.CODIGOEMPRESA, V.CODIGOFUNCCONTR, V.COMPLEMENTAR, V.CODIGOEVENTO, E.DESCREVENTO, E.TIPOEVENTO, "
      "E.REFEREVENTO AS TIPOREFERENCIA, E.CAMPORESCISAO, V.REFEREVENTO, V.VALOREVENTO FROM RESCISAOEVENTO V "
      "JOIN RESCISAO R ON R.CODIGOEMPRESA = V.CODIGOEMPRESA AND R.CODIGOFUNCCONTR = V.CODIGOFUNCCONTR AND "
      "R.COMPLEMENTAR = V.COMPLEMENTAR JOIN EVENTO E ON E.CODIGOEVENTO = V.CODIGOEVENTO" +
          filtro + " ORDER BY V.CODIGOFUNCCONTR, V.COMPLEMENTAR, V.CODIGOEVENTO",
      args);
  // A termination recorded but never calculated has no amounts to attest.
  for (r.Rescisoes->First(); !r.Rescisoes->Eof(); r.Rescisoes->Next()) {
    const std::string c = pl::Trim(r.Rescisoes->FieldByName("CODIGOFUNCCONTR")->AsString());
    const std::string k = pl::Trim(r.Rescisoes->FieldByName("COMPLEMENTAR")->AsString());
    // One recorded event is enough, whatever its type or amount. The company is not compared
    // because the filter admits a single one. A single termination without events stops the whole
    // report, even when the others are complete.
    bool calculada = false;
    for (r.Eventos->First(); !calculada && !r.Eventos->Eof(); r.Eventos->Next())
      calculada = pl::Trim(r.Eventos->FieldByName("CODIGOFUNCCONTR")->AsString()) == c &&
                  pl::Trim(r.Eventos->FieldByName("COMPLEMENTAR")->AsString()) == k;
    if (!calculada)
      throw pl::Exception(prefixo + "a rescisão do contrato " + c + " da empresa " + pl::IntToStr(empresa) +
                          (k == "0" ? std::string() : " (complementar " + k + ")") +
                          " não foi calculada: nenhum evento gravado.");
  }
  return r;
}

// The report drawn from the datasets it was given, else from the recorded
// terminations its parameters name.
void ComRescisoes(TnDocumentoPdf& doc, const pl::TnDadosRelatorio& d,
                  void (*imprimir)(TnDocumentoPdf&, const pl::TnDadosRelatorio&)) {
  // One supplied dataset is enough to skip the database. PrepararImpressao then demands the other,
  // so supplied data and recorded data are not mixed in one report.
  if (d.DataSet(kDataSetRescisaoTRCT) != nullptr || d.DataSet(kDataSetEventoTRCT) != nullptr) {
    imprimir(doc, d);
    return;
  }
  // lidos must stay alive until imprimir returns, because the copied data receives plain pointers
  // to its datasets. The copy keeps the report's name and parameters and leaves the caller's
  // dataset list unchanged.
  TDadosLidos lidos = LerRescisoes(d);
  pl::TnDadosRelatorio comDados = d;
  comDados.DataSets.emplace_back(kDataSetRescisaoTRCT, lidos.Rescisoes.get());
  comDados.DataSets.emplace_back(kDataSetEventoTRCT, lidos.Eventos.get());
  imprimir(doc, comDados);
}

// The parameters LerRescisoes reads, as the panel of a form opened by name.
pl::TnPainelRelatorio PainelRescisao(const std::string& titulo) {
  // Only the company is marked as required. The rule that a contract or a period must also be
  // given is checked by LerRescisoes, and the hints tell the user about it.
  return {titulo,
          {{"pCodigoEmpresa", "Empresa", "inteiro", "CODIGOEMPRESA", true, ""},
           {"pCodigoPerCalculo", "Período de Cálculo", "inteiro", "CODIGOPERCALCULO", false,
            "As rescisões com data dentro do período (ou informe o contrato)"},
           {"pCodigoFuncContr", "Contrato", "inteiro", "CODIGOFUNCCONTR", false,
            "Só a rescisão deste contrato (ou informe o período)"},
           {"pComplementar", "Rescisão Complementar", "inteiro", "", false,
            "Só esta rescisão complementar do contrato (0: a normal)"}}};
}

// The forms and the list, registered while the module is loaded.
struct TRegistroTRCT {
  // Runs when the static object below is constructed. The callbacks capture nothing: the same
  // function is registered for several names, and the printer finds its title and options again
  // through d.Nome.
  TRegistroTRCT() {
    for (const TFormulario& f : kFormularios) {
      pl::RegistrarFormularioRelatorio(f.Nome, [](TnDocumentoPdf& doc, const pl::TnDadosRelatorio& d) {
        ComRescisoes(doc, d, ImprimirTRCT);
      });
      pl::RegistrarParametrosRelatorio(f.Nome, PainelRescisao(f.Legenda));
    }
    pl::RegistrarFormularioRelatorio(kRelatorioLiquidoRescisao, [](TnDocumentoPdf& doc, const pl::TnDadosRelatorio& d) {
      ComRescisoes(doc, d, ImprimirLiquidoRescisao);
    });
    pl::RegistrarParametrosRelatorio(kRelatorioLiquidoRescisao, PainelRescisao("Líquidos de Rescisões"));
    for (const TRecibo& r : kRecibos) {
      pl::RegistrarFormularioRelatorio(r.Nome, [](TnDocumentoPdf& doc, const pl::TnDadosRelatorio& d) {
        ComRescisoes(doc, d, ImprimirReciboRescisao);
      });
      pl::RegistrarParametrosRelatorio(r.Nome, PainelRescisao(r.Titulo));
    }
  }
  // Takes the forms out of the registry before the module goes away, so that it holds no callback
  // into unloaded code.
  ~TRegistroTRCT() {
    for (const TFormulario& f : kFormularios) pl::RemoverFormularioRelatorio(f.Nome);
    for (const TRecibo& r : kRecibos) pl::RemoverFormularioRelatorio(r.Nome);
    pl::RemoverFormularioRelatorio(kRelatorioLiquidoRescisao);
  }
} registro;

}  // namespace

// Type 1 is a count of minutes shown as hours and minutes, type 3 a percentage, and another type a
// plain number. A reference under 0.005 prints as a blank in all of them.
std::string ReferenciaTRCT(int tipoReferencia, double referencia) {
  if (std::fabs(referencia) < 0.005) return {};
  if (tipoReferencia == 1) {
    // 90 gives "1:30" and -65 gives "-1:05". The sign is written apart because hours and minutes
    // are taken from the absolute value; otherwise -45 would lose it, its hours being 0.
    const long minutos = std::lround(referencia);
    const long h = std::labs(minutos) / 60, m = std::labs(minutos) % 60;
    return std::string(minutos < 0 ? "-" : "") + std::to_string(h) + ":" + (m < 10 ? "0" : "") + std::to_string(m);
  }
  if (tipoReferencia == 3) return pl::FormatarValorPdf(referencia) + "%";
  return pl::FormatarValorPdf(referencia);
}

void ImprimirTRCT(TnDocumentoPdf& doc, const pl::TnDadosRelatorio& dados) { TImpressorTRCT(doc, dados).Imprimir(); }

void ImprimirReciboRescisao(TnDocumentoPdf& doc, const pl::TnDadosRelatorio& dados) {
  TImpressorRecibo(doc, dados).Imprimir();
}

// Reduces each termination to one row with its earnings, deductions and net, and leaves the layout
// to the general report model in place of a printer class.
void ImprimirLiquidoRescisao(TnDocumentoPdf& doc, const pl::TnDadosRelatorio& dados) {
  static constexpr const char* kCampos[] = {"CODIGOEMPRESA", "NOMEEMPRESA",  "CODIGOFUNCCONTR", "COMPLEMENTAR",
                                            "NOMEFUNC",      "DATARESC",     "DATAPGTORESC",    "DESCRCAUSA"};
  auto [r, e] = PrepararImpressao(dados, kCampos);
  // Declared here because the report data below points to it; it must live until ImprimirModelo
  // returns.
  pl::TnClientDataSet liquidos;
  liquidos.AddField("NOMEEMPRESA", pl::ftString, 100);
  liquidos.AddField("CODIGOFUNCCONTR", pl::ftInteger);
  liquidos.AddField("NOMEFUNC", pl::ftString, 100);
  liquidos.AddField("DATARESC", pl::ftDate);
  liquidos.AddField("DATAPGTORESC", pl::ftDate);
  liquidos.AddField("DESCRCAUSA", pl::ftString, 100);
  for (const char* c : {"PROVENTOS", "DESCONTOS", "LIQUIDO"}) liquidos.AddField(c, pl::ftFMTBcd, 2);
  liquidos.CreateDataSet();
  // Keeps a null date null, so that it is not turned into a real date in the list.
  auto data = [&](const char* campo) {
    const pl::TField& f = *r->FieldByName(campo);
    return f.IsNull() ? pl::Variant::Null() : pl::Variant::FromDate(f.AsDateTime());
  };
  for (r->First(); !r->Eof(); r->Next()) {
    // The sums come from the same routine as on the forms and receipts, so the net listed here
    // equals the one printed there.
    const TVerbas v = Verbas(*e, Texto(*r, "CODIGOEMPRESA"), Texto(*r, "CODIGOFUNCCONTR"), Texto(*r, "COMPLEMENTAR"));
    liquidos.AppendRecord({Texto(*r, "NOMEEMPRESA"), r->FieldByName("CODIGOFUNCCONTR")->AsInteger(),
                           Texto(*r, "NOMEFUNC"), data("DATARESC"), data("DATAPGTORESC"), Texto(*r, "DESCRCAUSA"),
                           v.Bruto, v.Deducoes, v.Bruto - v.Deducoes});
  }
  // The copy keeps the name and parameters, but its dataset list is replaced, so the model sees
  // the net rows alone.
  pl::TnDadosRelatorio d = dados;
  d.DataSets = {{kDataSetLiquidoRescisao, &liquidos}};
  pl::TnModeloRelatorio m;
  m.Titulo = "Líquidos de Rescisões";
  // The column names must be those given to AddField above.
  m.Detalhes = {{kDataSetLiquidoRescisao,
                 "Rescisões",
                 {{"CODIGOFUNCCONTR", "Contrato"},
                  {"NOMEFUNC", "Nome"},
                  {"DATARESC", "Rescisão"},
                  {"DATAPGTORESC", "Pagamento"},
                  {"DESCRCAUSA", "Causa"},
                  {"PROVENTOS", "Proventos"},
                  {"DESCONTOS", "Descontos"},
                  {"LIQUIDO", "Líquido"}},
                 ""}};
  pl::ImprimirModelo(doc, m, d);
}

}  // namespace staffdesk
