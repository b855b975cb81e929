/*
 * Issues a company's GPS payment guides as PDF files. The upper half builds one guide: the
 * identifier gives its kind, kind and payment code go into the free field, that goes into the bar
 * code, and the bar code is drawn with the other fields. The screen in the lower half groups the
 * debits of the period, fills a TnGuiaGPS per group, adds late charges when asked and saves the
 * file. A guide that fails is put on a list of refusals and the loop goes on; the refusals are
 * raised together at the end, after the paths of the saved files are stored in pArquivo.
 */
#include "staffdesk/automated-calculation/nVekDPEmitirGPS.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <span>

#include "platform/core/Config.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/core/Variant.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/DM.h"
#include "platform/screens/DocumentoPdf.h"
#include "platform/screens/Painel.h"
#include "platform/core/ClassRegistry.h"
#include "platform/ui/MessageTree.h"

namespace staffdesk {

namespace {


// Amounts are compared and added as whole cents, rounded half away from zero, so that tiny binary
// remainders in the doubles do not count.
long long Centavos(double v) { return std::llround(v * 100); }

}  // namespace

// The parts are rounded before they are added, so the total equals the sum of the parts in cents.
// Two parts of 10.004 give 1000 + 1000 = 2000 cents, where rounding their sum would give 2001.
long long TnGuiaGPS::TotalCentavos() const {
  return Centavos(ValorINSS) + Centavos(ValorOutrasEntidades) + Centavos(ValorAtmMultaJuros);
}

// The kind is decided by length alone, which is why NIT and CPF, both of 11 digits, share kind 3.
// The result becomes the last digit of the free field and also selects the print mask.
int TipoIdentificadorGPS(std::string_view identificador) {
  const std::string d = pl::LimparStrToInteger(identificador);
  // A length that changes in the cleaning means there was something other than digits: punctuation
  // is refused here, not removed, so callers must strip it first.
  if (d.size() != identificador.size() || d.empty())
    throw pl::Exception("Guia GPS: o identificador \"" + std::string(identificador) + "\" deve ter só dígitos.");
  switch (d.size()) {
    case 14: return 1;
    case 12: return 2;
    case 11: return 3;
    default:
      throw pl::Exception("Guia GPS: o identificador \"" + d + "\" não é CNPJ (14 dígitos), CEI (12) nem NIT/CPF (11).");
  }
}

// Masks by kind: 12345678901234 becomes 12.345.678/9012-34, 123456789012 becomes 12.345.67890/12
// and 12345678901 becomes 123.45678.90-1. The call in the switch raises on any other length, so
// the fixed offsets below stay inside the string.
std::string FormatarIdentificadorGPS(std::string_view identificador) {
  const std::string d(identificador);
  switch (TipoIdentificadorGPS(identificador)) {
    case 1:
      return d.substr(0, 2) + "." + d.substr(2, 3) + "." + d.substr(5, 3) + "/" + d.substr(8, 4) + "-" + d.substr(12);
    case 2:
      return d.substr(0, 2) + "." + d.substr(2, 3) + "." + d.substr(5, 5) + "/" + d.substr(10);
    default:
      return d.substr(0, 3) + "." + d.substr(3, 5) + "." + d.substr(8, 2) + "-" + d.substr(10);
  }
}

// Gives 25 digits: payment code (4), identifier (14), year and month (6) and kind (1). Code 99,
// identifier 12345678901 and March 2024 give 0099 00012345678901 202403 3, without the spaces.
std::string CampoLivreGPS(int codigoPagamento, std::string_view identificador, pl::TDateTime competencia) {
  // The range keeps the code at one to four digits; a longer one would make the unsigned 4 -
  // size() below wrap around to a huge count.
  if (codigoPagamento <= 0 || codigoPagamento > 9999)
    throw pl::Exception("Guia GPS: o código de pagamento " + std::to_string(codigoPagamento) + " não tem 4 dígitos.");
  if (competencia <= 0) throw pl::Exception("Guia GPS: competência não informada.");
  // The kind must be taken before the zeros go in, since a padded identifier always has 14 digits
  // and would pass for kind 1. The call also limits the length to 14, which the padding below
  // relies on.
  const int tipo = TipoIdentificadorGPS(identificador);
  std::string codigo = std::to_string(codigoPagamento);
  codigo.insert(0, 4 - codigo.size(), '0');
  std::string id(identificador);
  id.insert(0, 14 - id.size(), '0');
  return codigo + id + pl::FormatDateTime("yyyymm", competencia) + std::to_string(tipo);
}

pl::TnCodigoArrecadacao CodigoBarrasGPS(const TnGuiaGPS& g) {
  // Refused before the code is assembled, so a guide without a positive total gets neither bar
  // code nor PDF.
  if (g.TotalCentavos() <= 0) throw pl::Exception("Guia GPS: o total da guia deve ser maior que zero.");
  return pl::MontarCodigoArrecadacao('5', '8', g.TotalCentavos(), "0270",
                                     CampoLivreGPS(g.CodigoPagamento, g.Identificador, g.Competencia));
}

namespace {

// The text cut into lines that fit the width.
std::vector<std::string> Quebrar(const pl::TnDocumentoPdf& doc, const std::string& texto, float largura,
                                 pl::TnFontePdf fonte) {
  // Words are added to a line while it still fits. The last line is pushed after the loop, and an
  // empty text yields no lines.
  std::vector<std::string> linhas;
  std::string linha;
  for (const std::string& palavra : pl::StrToStrArray(texto, " ")) {
    const std::string tentativa = linha.empty() ? palavra : linha + " " + palavra;
    // The test for an empty line lets a single word wider than the limit stand on its own line
    // instead of pushing an empty one before it.
    if (!linha.empty() && doc.LarguraTexto(tentativa, fonte) > largura) {
      linhas.push_back(linha);
      linha = palavra;
    } else {
      linha = tentativa;
    }
  }
  if (!linha.empty()) linhas.push_back(linha);
  return linhas;
}

// An amount that rounds to zero cents leaves its field blank; 0.004 prints nothing. The total does
// not go through here.
std::string ValorOuVazio(double v) { return Centavos(v) == 0 ? std::string() : pl::FormatarValorPdf(v); }

// "85820000001-5  66980270116-2  …": the line in its four blocks.
std::string LinhaEmBlocos(const std::string& linha) {
  std::string r;
  // Needs a line of 48 characters: block b starts at b * 12 and takes 11 characters, a hyphen and
  // the twelfth. Block 1 is therefore characters 12 to 22, then 23.
  for (std::size_t b = 0; b < 4; ++b)
    r += (b ? "  " : "") + linha.substr(b * 12, 11) + "-" + linha.substr(b * 12 + 11, 1);
  return r;
}

}  // namespace

// The bar code comes first because building it validates the amounts, code, identifier and
// competence. A bad guide raises before anything is drawn, and the file is written only by the
// last call.
void GravarGuiaGPSPdf(const std::string& arquivo, const TnGuiaGPS& g) {
  const pl::TnCodigoArrecadacao codigo = CodigoBarrasGPS(g);
  pl::TnDocumentoPdf doc;
  doc.NovaPagina();
  const pl::TnFontePdf rotulo{6, false}, valor{9, true}, titulo{8, true}, pequeno{6.5f, false};
  // Positions count down from the top of the page. The left boxes (48 + 72 + 24 + 72) and the nine
  // right fields (9 * 24) both add up to 216, where box 12 begins; a change in one column's
  // heights must be matched in the other.
  constexpr float esq = 30, meio = 330, dir = 565, topo = 40, linhaCampo = 24;
  // Left: the heading, field 1, field 2 and the warning.
  doc.Retangulo(esq, topo, meio - esq, 48);
  doc.Texto(esq + 6, topo + 13, "MINISTÉRIO DA PREVIDÊNCIA SOCIAL – MPS", titulo);
  doc.Texto(esq + 6, topo + 25, "INSTITUTO NACIONAL DO SEGURO SOCIAL – INSS", titulo);
  doc.Texto(esq + 6, topo + 40, "GUIA DA PREVIDÊNCIA SOCIAL – GPS", {10, true});
  doc.Retangulo(esq, topo + 48, meio - esq, 72);
  doc.Texto(esq + 3, topo + 55, "1 - NOME OU RAZÃO SOCIAL/FONE/ENDEREÇO:", rotulo);
  float y = topo + 67;
  // Five lines fit the box: they sit at 67, 77, 87, 97 and 107 below the top, and the box ends at
  // 120. Further lines are not printed; the first, the name, is bold.
  for (std::size_t i = 0; i < g.Contribuinte.size() && i < 5; ++i, y += 10)
    doc.Texto(esq + 6, y, g.Contribuinte[i], {8, i == 0}, pl::TnAlinhamentoPdf::Esquerda, meio - esq - 12);
  doc.Retangulo(esq, topo + 120, meio - esq, linhaCampo);
  doc.Texto(esq + 3, topo + 127, "2 - VENCIMENTO (Uso do INSS)", rotulo);
  doc.Texto(esq, topo + 140, pl::FormatarDataPdf(g.Vencimento), valor, pl::TnAlinhamentoPdf::Direita,
            meio - esq - 6);
  doc.Retangulo(esq, topo + 144, meio - esq, 72);
  // The box ends at 216 below the top, so at steps of 8 it holds eight lines, the last at 154 + 7
  // * 8 = 210. A longer warning or a larger font has to respect that.
  y = topo + 154;
  for (const std::string& l :
       Quebrar(doc,
               "ATENÇÃO: É vedada a utilização de GPS para recolhimento de receita de valor inferior ao estipulado "
               "em Resolução publicada pelo INSS. A receita que resultar valor inferior deverá ser adicionada à "
               "contribuição ou importância correspondente nos meses subsequentes, até que o total seja igual ou "
               "superior ao valor mínimo fixado.",
               meio - esq - 12, pequeno)) {
    doc.Texto(esq + 6, y, l, pequeno);
    y += 8;
  }
  // Right: fields 3 to 11.
  const std::pair<const char*, std::string> campos[] = {
      {"3 - CÓDIGO DE PAGAMENTO", std::to_string(g.CodigoPagamento)},
      {"4 - COMPETÊNCIA", pl::FormatarCompetenciaPdf(g.Competencia)},
      {"5 - IDENTIFICADOR", FormatarIdentificadorGPS(g.Identificador)},
      {"6 - VALOR DO INSS", ValorOuVazio(g.ValorINSS)},
      {"7 -", ""},
      {"8 -", ""},
      {"9 - VALOR DE OUTRAS ENTIDADES", ValorOuVazio(g.ValorOutrasEntidades)},
      {"10 - ATM, MULTA E JUROS", ValorOuVazio(g.ValorAtmMultaJuros)},
      {"11 - TOTAL", pl::FormatarValorPdf(static_cast<double>(g.TotalCentavos()) / 100)},
  };
  y = topo;
  for (const auto& [nome, texto] : campos) {
    doc.Retangulo(meio, y, dir - meio, linhaCampo);
    doc.Texto(meio + 3, y + 7, nome, rotulo);
    // Fields 7 and 8 have no text, so they get just their box and label.
    if (!texto.empty()) doc.Texto(meio, y + 20, texto, valor, pl::TnAlinhamentoPdf::Direita, dir - meio - 6);
    y += linhaCampo;
  }
  doc.Retangulo(esq, topo + 216, dir - esq, 44);
  doc.Texto(esq + 3, topo + 223, "12 - AUTENTICAÇÃO BANCÁRIA", rotulo);
  // The line, then the bars: about 0.254 mm for the narrow element and
  // 13 mm high, with a clear margin around them.
  doc.Texto(esq + 10, 320, LinhaEmBlocos(codigo.Linha), {11, false});
  // The sizes are in points, 72 to the inch: 13 / 25.4 * 72 = 36.85 and 0.254 / 25.4 * 72 = 0.72.
  doc.CodigoBarras(esq + 10, 330, 36.85f, 0.72f, codigo.Barras);
  doc.Salvar(arquivo);
}

// Fine and interest on a late payment, both on the original value. For 1000.00 due 20/01/2024 and
// paid 10/03/2024: 50 days at 0.33% make 16.5%, a fine of 165.00; with a February rate of 0.80 the
// interest is 0.80 + 1 = 1.80%, or 18.00.
TnAcrescimosGPS AcrescimosMoraGPS(double valor, pl::TDateTime vencimento, pl::TDateTime pagamento,
                                  const std::function<std::optional<double>(pl::TDateTime)>& selic) {
  TnAcrescimosGPS r;
  // Times are dropped so that a payment at any hour of the due day is not late and the difference
  // is a whole number of days.
  vencimento = pl::DateOf(vencimento);
  pagamento = pl::DateOf(pagamento);
  if (pagamento <= vencimento) return r;
  const long long dias = std::llround(pagamento - vencimento);
  // 0.33% a day in hundredths of a percent, so that the cap is exact
  const long long centesimos = std::min<long long>(dias * 33, 2000);
  r.Multa = static_cast<double>(std::llround(valor * 100 * static_cast<double>(centesimos) / 10000)) / 100;
  const pl::TDateTime mesVencimento = pl::StartOfTheMonth(vencimento), mesPagamento = pl::StartOfTheMonth(pagamento);
  // A payment in the month of the due date carries the fine but no interest.
  if (mesPagamento > mesVencimento) {
    double taxa = 1;  // the payment month
    // Sums the months strictly between the due month and the payment month. Due in January and
    // paid in February, the loop does not run and the rate stays at 1.
    for (pl::TDateTime m = pl::IncMonth(mesVencimento, 1); m < mesPagamento; m = pl::IncMonth(m, 1)) {
      const std::optional<double> t = selic(m);
      // A missing rate stops the calculation, because counting it as zero would give too little
      // interest.
      if (!t) throw pl::Exception("a taxa Selic de " + pl::FormatDateTime("mm/yyyy", m) + " não está cadastrada");
      taxa += *t;
    }
    // Value times percent is already in cents: 1000 * 1.80 = 1800, hence a single division by 100.
    r.Juros = static_cast<double>(std::llround(valor * taxa)) / 100;
  }
  return r;
}

// ----------------------------------------------------------------------------
// The emission screen.

namespace {

#define PL_ITEM(a) {.Alias = a, .Caption = a}

// Refuses empty, unreadable and zero dates, naming the item in the message, and drops the time so
// that the period and due dates compare by day.
pl::TDateTime DataDoItem(const std::string& texto, const char* nome) {
  pl::TDateTime d = 0;
  if (!pl::TryStrToDateTime(pl::Trim(texto), d) || d <= 0)
    throw pl::Exception(std::string("Guia GPS: ") + nome + " inválida (\"" + texto + "\").");
  return pl::DateOf(d);
}

// The GPS kinds of a list such as "1;3;4" (numbers only).
std::string FiltroTipos(const std::string& lista) {
  // Accepts commas as well as semicolons: "1;3,,4" gives "1, 3, 4". The result is pasted into the
  // SQL, so it must hold nothing but numbers, which is why each part is converted and written out
  // again. An empty list gives an empty text, meaning no filter.
  std::string r;
  std::string l = lista;
  for (char& c : l)
    if (c == ',') c = ';';
  for (const std::string& parte : pl::StrToStrArray(l, ";")) {
    const std::string t = pl::Trim(parte);
    if (t.empty()) continue;
    const int tipo = pl::StrToIntDef(t, -1);
    // Unreadable parts come back as -1 and so fall under the same test as negative ones. One bad
    // part refuses the whole list, since dropping it would silently change the selection.
    if (tipo < 0) throw pl::Exception("Guia GPS: tipo de GPS inválido no filtro (\"" + lista + "\").");
    r += (r.empty() ? "" : ", ") + std::to_string(tipo);
  }
  return r;
}

// A field absent from the result and a null one both read as empty, so callers test just for empty
// text.
std::string Texto(const pl::TnClientDataSet& ds, const char* nome) {
  const pl::TField* f = ds.FindField(nome);
  return f && !f->IsNull() ? pl::Trim(f->AsString()) : std::string();
}
double Numero(const pl::TnClientDataSet& ds, const char* nome) {
  const pl::TField* f = ds.FindField(nome);
  return f && !f->IsNull() ? f->AsFloat() : 0.0;
}

// The monthly Selic rate (percent) kept as the quotation of the month of the
// currency of the setting "CodigoMoedaSelic" (1, the index of correction
// form 1, when not set).
std::optional<double> TaxaSelic(pl::TDateTime mes) {
  auto c = pl::ExecutarSQL("SELECT VALORCOTACAO FROM COTACAO WHERE CODIGOMOEDA = :M AND DATACOTACAO = :D",
                           pl::VarArrayOf({pl::nConfig().GetInteger("CodigoMoedaSelic", 1),
                                           pl::Variant::FromDate(pl::StartOfTheMonth(mes))}));
  // No row and a null rate both return nothing, which AcrescimosMoraGPS turns into an error. A
  // stored zero is returned as a real rate.
  if (c->IsEmpty() || c->Fields(0)->IsNull()) return std::nullopt;
  return c->Fields(0)->AsFloat();
}

}  // namespace

// Parameters are read as text under the names in Form. The item pArquivo works the other way:
// Executar writes the paths of the saved guides to it.
class TnVekDPEmitirGPS : public pl::TnDMDovodOroza {
 public:
  std::span<const pl::ParamItemDef> FormParams() const override { return Form; }
  void DataModuleCreate() override {
    pl::TnDMDovodOroza::DataModuleCreate();
    FVisualDinamico = true;
    SetMsgTreeExibir(true);
  }
  void Executar() override;

 private:
  static constexpr pl::ParamItemDef Form[] = {
      PL_ITEM("pDataInicial"), PL_ITEM("pDataFinal"), PL_ITEM("pImpCodEmp"), PL_ITEM("pCalcularMultaJuros"),
      PL_ITEM("pDataPgtoAtraso"), PL_ITEM("pDeclGFIP"), PL_ITEM("pImpRemun"), PL_ITEM("pImpGPSPaga"),
      PL_ITEM("pImpInferior"), PL_ITEM("pIgnorarOutrasEntidades"), PL_ITEM("pFiltroTipoGPS"),
      PL_ITEM("pOpcaoSalvar"), PL_ITEM("pImpressora"), PL_ITEM("pPastaDestino"), PL_ITEM("pCodigoEmpresa"),
      PL_ITEM("pOmiteObs"), PL_ITEM("pOrdenacao"), PL_ITEM("pImpValorTotal"), PL_ITEM("pArquivo")};
};

void TnVekDPEmitirGPS::Executar() {
  pl::TnDMDovodOroza::Executar();
  // Cleared first, so that a run stopped by a bad parameter does not leave the paths of an earlier
  // run behind.
  SetControlValues("pArquivo", "");
  const int empresa = pl::StrToIntDef(pl::Trim(Param("pCodigoEmpresa")), 0);
  if (empresa <= 0) throw pl::Exception("Guia GPS: empresa não informada.");
  const pl::TDateTime inicio = DataDoItem(Param("pDataInicial"), "data inicial");
  const pl::TDateTime fim = DataDoItem(Param("pDataFinal"), "data final");
  // An empty payment date means today. It matters only when late charges are to be calculated.
  const pl::TDateTime pagamento =
      pl::Trim(Param("pDataPgtoAtraso")).empty() ? pl::DateOf(pl::DataAtual())
                                                 : DataDoItem(Param("pDataPgtoAtraso"), "data de pagamento");
  const std::string pasta = pl::Trim(Param("pPastaDestino"));
  if (pasta.empty()) throw pl::Exception("Guia GPS: pasta de destino não informada.");
  const std::string tipos = FiltroTipos(Param("pFiltroTipoGPS"));
  const bool calcularAcrescimos = Param("pCalcularMultaJuros") == "1";

  // The company's own debits (no service taker) of the period, one guide per
  // establishment, payment code and competence; paid ones and those below
  // the minimum (accumulated into a later one) only when asked.
  std::string sql =
      "SELECT D.CODIGOESTAB, D.CODIGOIMPOSTO, D.DATALCTOCTR, MIN(D.DATAVENCIMENTO) AS VENCIMENTO, "
      "CAST(SUM(D.VALORDEBITO) AS NUMERIC(16,2)) AS VALORDEBITO, "
      "CAST(SUM(D.VALORTERCEIRO) AS NUMERIC(16,2)) AS VALORTERCEIRO, "
      "CAST(SUM(COALESCE(D.PREVVALORMULTA, 0) + COALESCE(D.PREVVALORJUROS, 0)) AS NUMERIC(16,2)) AS ACRESCIMOS "
      "FROM DEBITOGPS D WHERE D.CODIGOEMPRESA = :E AND D.DATALCTOCTR BETWEEN :I AND :F AND D.CODIGOOUTEMP IS NULL";
  if (!tipos.empty()) sql += " AND D.TIPOGPS IN (" + tipos + ")";
  if (Param("pImpGPSPaga") != "1") sql += " AND D.SITUACAODEBITO = 1";
  // The COALESCE keeps debits whose FORMADEBITO is null; a bare comparison with null would not be
  // true and would drop them.
  if (Param("pImpInferior") != "1") sql += " AND COALESCE(D.FORMADEBITO, 0) <> 1";
  // Debits sharing these three columns are summed into one guide, which takes the earliest of
  // their due dates.
  sql += " GROUP BY D.CODIGOESTAB, D.CODIGOIMPOSTO, D.DATALCTOCTR ORDER BY D.CODIGOESTAB, D.CODIGOIMPOSTO, D.DATALCTOCTR";
  auto debitos = pl::ExecutarSQL(sql, pl::VarArrayOf({empresa, pl::Variant::FromDate(inicio), pl::Variant::FromDate(fim)}));

  std::vector<std::string> arquivos, recusas;
  double total = 0;
  for (debitos->First(); !debitos->Eof(); debitos->Next()) {
    const pl::TnClientDataSet& d = *debitos;
    const int estab = d.FieldByName("CODIGOESTAB")->AsInteger();
    const int codigo = d.FieldByName("CODIGOIMPOSTO")->AsInteger();
    const pl::TDateTime compet = pl::DateOf(d.FieldByName("DATALCTOCTR")->AsDateTime());
    const std::string quem = "Guia GPS do estabelecimento " + std::to_string(estab) + ", código " +
                             std::to_string(codigo) + ", competência " + pl::FormatarCompetenciaPdf(compet);
    TnGuiaGPS g;
    g.CodigoPagamento = codigo;
    g.Competencia = compet;
    // Zero stands for a missing due date and is refused further down, after the amount test, so a
    // group with nothing to collect is passed over without an error.
    g.Vencimento = d.FieldByName("VENCIMENTO")->IsNull() ? 0 : pl::DateOf(d.FieldByName("VENCIMENTO")->AsDateTime());
    const double debito = Numero(d, "VALORDEBITO"), terceiros = Numero(d, "VALORTERCEIRO");
    if (Centavos(debito) <= 0) continue;  // nothing to collect
    // The debit already includes the share of other entities. With a debit of 1000 and a share of
    // 200, the option puts 1000 in field 6 and leaves field 9 blank; otherwise they show 800 and
    // 200. The total is the same.
    if (Param("pIgnorarOutrasEntidades") == "1") {
      g.ValorINSS = debito;  // the whole debit in field 6
    } else {
      g.ValorINSS = debito - terceiros;
      g.ValorOutrasEntidades = terceiros;
    }
    if (g.Vencimento == 0) {
      recusas.push_back(quem + ": o débito não tem data de vencimento.");
      continue;
    }
    std::string acrescimos;
    // Charges are either calculated or taken from the debit, never added together. With the
    // calculation on but payment not after the due date, the stored ones still apply.
    if (calcularAcrescimos && pagamento > g.Vencimento) {
      // Paid late: the fine and the Selic interest up to the payment day on the whole guide.
      try {
        const TnAcrescimosGPS a = AcrescimosMoraGPS(debito, g.Vencimento, pagamento, TaxaSelic);
        g.ValorAtmMultaJuros = a.Multa + a.Juros;
        acrescimos = quem + ": vencida em " + pl::FormatarDataPdf(g.Vencimento) + ", paga em " +
                     pl::FormatarDataPdf(pagamento) + ": multa " + pl::FormatarValorPdf(a.Multa) + " e juros (Selic) " +
                     pl::FormatarValorPdf(a.Juros);
      } catch (const pl::Exception& ex) {
        // Without the rate the guide is refused rather than issued with incomplete charges; the
        // other groups are still processed.
        recusas.push_back(quem + ": vencida em " + pl::FormatarDataPdf(g.Vencimento) + "; " + ex.what() +
                          ", a guia não foi emitida.");
        continue;
      }
    } else {
      g.ValorAtmMultaJuros = Numero(d, "ACRESCIMOS");
    }
    auto e = pl::ExecutarSQL(
        "SELECT ES.NOMEESTAB, ES.INSCRFEDERAL, ES.ENDERESTAB, ES.NUMENDERESTAB, ES.COMPLENDERESTAB, "
        "ES.BAIRROENDERESTAB, ES.CEPENDERESTAB, ES.SIGLAESTADO, ES.DDDFONE, ES.NUMEROFONE, EM.NOMEEMPRESA "
        "FROM ESTAB ES JOIN EMPRESA EM ON EM.CODIGOEMPRESA = ES.CODIGOEMPRESA "
        "WHERE ES.CODIGOEMPRESA = :E AND ES.CODIGOESTAB = :S",
        pl::VarArrayOf({empresa, estab}));
    if (e->IsEmpty()) {
      recusas.push_back(quem + ": o estabelecimento não está cadastrado.");
      continue;
    }
    // The punctuation has to go here because TipoIdentificadorGPS refuses it. A wrong length is
    // found while the PDF is being made and becomes a refusal there.
    g.Identificador = pl::LimparStrToInteger(Texto(*e, "INSCRFEDERAL"));
    std::string nome = Texto(*e, "NOMEESTAB").empty() ? Texto(*e, "NOMEEMPRESA") : Texto(*e, "NOMEESTAB");
    if (Param("pImpCodEmp") == "1") nome = std::to_string(empresa) + " - " + nome;
    g.Contribuinte.push_back(nome);
    std::string endereco = Texto(*e, "ENDERESTAB");
    if (!Texto(*e, "NUMENDERESTAB").empty()) endereco += ", " + Texto(*e, "NUMENDERESTAB");
    if (!Texto(*e, "COMPLENDERESTAB").empty()) endereco += " " + Texto(*e, "COMPLENDERESTAB");
    if (!endereco.empty()) g.Contribuinte.push_back(endereco);
    std::string local = Texto(*e, "BAIRROENDERESTAB");
    // Joins the parts that are filled, as in "Centro - SP - CEP 01000000". The prefix depends on
    // the column name starting with C, so another such column in this list would get it too.
    for (const char* c : {"SIGLAESTADO", "CEPENDERESTAB"})
      if (!Texto(*e, c).empty()) local += (local.empty() ? "" : " - ") + std::string(c[0] == 'C' ? "CEP " : "") + Texto(*e, c);
    if (!local.empty()) g.Contribuinte.push_back(local);
    if (!Texto(*e, "NUMEROFONE").empty())
      g.Contribuinte.push_back("Fone: " + (Texto(*e, "DDDFONE").empty() ? "" : "(" + Texto(*e, "DDDFONE") + ") ") +
                               Texto(*e, "NUMEROFONE"));
    // Company 12, establishment 1, code 2100 and March 2024 give GPS_12_1_2100_202403.pdf. A new
    // run for the same data aims at the same path.
    const std::string arquivo = (std::filesystem::path(pasta) / ("GPS_" + std::to_string(empresa) + "_" +
                                                                 std::to_string(estab) + "_" + std::to_string(codigo) +
                                                                 "_" + pl::FormatDateTime("yyyymm", compet) + ".pdf"))
                                    .string();
    // Catches std::exception, not just the platform's own, because creating the folder can raise a
    // filesystem error. Bad guide data, such as an identifier of the wrong length, ends up here as
    // well.
    try {
      std::filesystem::create_directories(pasta);
      GravarGuiaGPSPdf(arquivo, g);
    } catch (const std::exception& ex) {
      recusas.push_back(quem + ": " + ex.what());
      continue;
    }
    // Reached only once the file is saved, so the list, the total and the messages cover issued
    // guides alone. The notice of late charges was held back until now for that reason.
    arquivos.push_back(arquivo);
    if (!acrescimos.empty()) MsgTree(pl::ntMsgInformacao, acrescimos);
    total += static_cast<double>(g.TotalCentavos()) / 100;
    MsgTree(pl::ntMsgInformacao, quem + ": total " + pl::FormatarValorPdf(static_cast<double>(g.TotalCentavos()) / 100) +
                                     ", vencimento " + pl::FormatarDataPdf(g.Vencimento) + ", gravada em " + arquivo);
  }
  std::string lista;
  for (const std::string& a : arquivos) lista += (lista.empty() ? "" : ";") + a;
  // Must come before the raise below, so that the guides already saved are still reported when
  // others were refused.
  SetControlValues("pArquivo", lista);
  // The "nothing to collect" message needs both lists empty; with refusals alone no summary
  // appears, just the errors.
  if (arquivos.empty() && recusas.empty())
    MsgTree(pl::ntMsgInformacao, "Empresa " + std::to_string(empresa) + ": nenhum débito de GPS a recolher de " +
                                     pl::FormatarDataPdf(inicio) + " a " + pl::FormatarDataPdf(fim) +
                                     "; nenhuma guia emitida.");
  else if (!arquivos.empty())
    MsgTree(pl::ntMsgInformacao, "Empresa " + std::to_string(empresa) + ": " + std::to_string(arquivos.size()) +
                                     " guia(s) GPS emitida(s), total " + pl::FormatarValorPdf(total) + ".");
  // Every refusal goes to the message tree, but the exception carries the first one and a count:
  // three refusals give the first text plus "(e mais 2 guia(s) não emitida(s))".
  if (!recusas.empty()) {
    for (const std::string& r : recusas) MsgTree(pl::ntMsgErro, r);
    // A company with a guide left unprinted has not done its step.
    throw pl::Exception(recusas.size() == 1 ? recusas[0]
                                            : recusas[0] + " (e mais " + std::to_string(recusas.size() - 1) +
                                                  " guia(s) não emitida(s))");
  }
}

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnVekDPEmitirGPS);
