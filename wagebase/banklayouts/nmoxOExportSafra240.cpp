#include "wagebase/banklayouts/nmoxOExportSafra240.h"

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/ui/Aviso.h"
#include "wagebase/banklayouts/ArquivoLeiaute.h"
#include "wagebase/banklayouts/Febraban240.h"
#include "wagebase/banklayouts/LeiauteCredito.h"
#include "wagebase/salarypayment/CodigoInstrucao.h"
#include "wagebase/salarypayment/nmoxUtilsExportSal.h"

using namespace pl;

namespace {

using K = TnTipoCampo;
constexpr int kTamanho = 240;

// clang-format off
// ---- Safra 240 ----
const TnRegistroLeiaute& kSafraHeaderArquivo() {
  static const TnRegistroLeiaute r = febraban240::HeaderArquivo(
      {{4, 7, K::Literal, "Lote", "0000"},
       {8, 8, K::Literal, "TipoRegistro", "0"},
       {33, 52, K::Brancos, "Convenio"},
       {58, 58, K::Brancos, "Brancos"},
       {71, 71, K::Texto, "DigitoConta"},
       {72, 72, K::Brancos, "Brancos"},
       {103, 132, K::Literal, "NomeBanco", "BANCO SAFRA SA"},
       {152, 157, K::Literal, "HoraGeracao", "000000"},
       {164, 166, K::Literal, "VersaoLeiaute", "103"}});
  return r;
}

const TnRegistroLeiaute& kSafraHeaderLote() {
  static const TnRegistroLeiaute r = febraban240::HeaderLote(
      {{10, 11, K::Codigo, "TipoServico"},
       {12, 13, K::Codigo, "ChaveLote"},
       {14, 16, K::Literal, "VersaoLote", "000"},
       {33, 52, K::Brancos, "Convenio"},
       {58, 58, K::Brancos, "Brancos"},
       {71, 71, K::Texto, "DigitoConta"},
       {72, 72, K::Brancos, "Brancos"}});
  return r;
}

const TnRegistroLeiaute& kSafraSegmentoA() {
  static const TnRegistroLeiaute r = febraban240::SegmentoA(
      {{14, 14, K::Literal, "Segmento", "A"},
       {15, 15, K::Literal, "TipoMovimento", "0"},
       {16, 17, K::Literal, "CodigoInstrucao", "00"},
       {18, 20, K::Codigo, "CodigoCamara"},
       {42, 42, K::Texto, "DigitoConta"},
       {43, 43, K::Brancos, "Brancos"},
       {74, 93, K::Codigo, "NumeroDocumento"},
       {155, 162, K::Zeros, "DataReal"}});
  return r;
}

const TnRegistroLeiaute& kSafraSegmentoB() {
  static const TnRegistroLeiaute r = febraban240::SegmentoB(
      {{128, 135, K::Zeros, "DataVencimento"},
       {136, 210, K::Zeros, "Valores"},
       {226, 226, K::Literal, "Aviso", "0"},
       {227, 232, K::Brancos, "Brancos"},
       {233, 240, K::Zeros, "Zeros"}});
  return r;
}

const TnRegistroLeiaute& kSafraTrailerLote() {
  static const TnRegistroLeiaute r = febraban240::TrailerLote();
  return r;
}

const TnRegistroLeiaute& kSafraTrailerArquivo() {
  static const TnRegistroLeiaute r = febraban240::TrailerArquivo(
      {{4, 7, K::Literal, "Lote", "9999"},
       {8, 8, K::Literal, "TipoRegistro", "9"}});
  return r;
}

// ---- Safra 240 version 046 ----
const TnRegistroLeiaute& k046HeaderArquivo() {
  static const TnRegistroLeiaute r = febraban240::HeaderArquivo(
      {{4, 7, K::Literal, "Lote", "0000"},
       {8, 8, K::Literal, "TipoRegistro", "0"},
       {33, 52, K::Codigo, "Convenio", {}, '0', true},
       {58, 58, K::Brancos, "Brancos"},
       {71, 71, K::Texto, "DigitoConta"},
       {72, 72, K::Brancos, "Brancos"},
       {103, 132, K::Literal, "NomeBanco", "BANCO SAFRA S/A"},
       {164, 166, K::Literal, "VersaoLeiaute", "103"}});
  return r;
}

const TnRegistroLeiaute& k046HeaderLote() {
  static const TnRegistroLeiaute r = febraban240::HeaderLote(
      {{10, 11, K::Codigo, "TipoServico"},
       {12, 13, K::Codigo, "ChaveLote"},
       {14, 16, K::Literal, "VersaoLote", "046"},
       {33, 52, K::Codigo, "Convenio", {}, '0', true},
       {58, 58, K::Brancos, "Brancos"},
       {71, 71, K::Texto, "DigitoConta"},
       {72, 72, K::Brancos, "Brancos"},
       {103, 106, K::Literal, "Finalidade", "HD01"},
       {107, 142, K::Brancos, "Brancos"},
       {223, 224, K::Literal, "Indicativo", "01"},
       {225, 240, K::Brancos, "Brancos"}});
  return r;
}

const TnRegistroLeiaute& k046SegmentoA() {
  static const TnRegistroLeiaute r = febraban240::SegmentoA(
      {{14, 14, K::Literal, "Segmento", "A"},
       {15, 15, K::Literal, "TipoMovimento", "0"},
       {16, 17, K::Literal, "CodigoInstrucao", "01"},
       {18, 20, K::Codigo, "CodigoCamara"},
       {29, 29, K::Brancos, "DigitoAgencia"},
       {42, 42, K::Texto, "DigitoConta"},
       {43, 43, K::Brancos, "Brancos"},
       {74, 93, K::Codigo, "NumeroDocumento"},
       {155, 162, K::Zeros, "DataReal"}});
  return r;
}

const TnRegistroLeiaute& k046SegmentoB() {
  static const TnRegistroLeiaute r = febraban240::SegmentoB(
      {{128, 207, K::Brancos, "Brancos"},
       {208, 240, K::Zeros, "Zeros"}});
  return r;
}

const TnRegistroLeiaute& k046TrailerLote() {
  static const TnRegistroLeiaute r = febraban240::TrailerLote({{42, 240, K::Brancos, "Brancos"}});
  return r;
}

// ---- Original 240 ----
const TnRegistroLeiaute& kOriginalHeaderArquivo() {
  static const TnRegistroLeiaute r = febraban240::HeaderArquivo(
      {{4, 7, K::Literal, "Lote", "0000"},
       {8, 8, K::Literal, "TipoRegistro", "0"},
       {33, 52, K::Texto, "Convenio"},
       {58, 58, K::Brancos, "Brancos"},
       {71, 71, K::Texto, "DigitoConta"},
       {72, 72, K::Brancos, "Brancos"},
       {103, 132, K::Literal, "NomeBanco", "BANCO ORIGINAL S/A"},
       {164, 166, K::Literal, "VersaoLeiaute", "100"}});
  return r;
}

const TnRegistroLeiaute& kOriginalHeaderLote() {
  static const TnRegistroLeiaute r = febraban240::HeaderLote(
      {{10, 11, K::Codigo, "TipoServico"},
       {12, 13, K::Codigo, "ChaveLote"},
       {33, 52, K::Codigo, "CodigoHistorico"},
       {58, 58, K::Brancos, "Brancos"},
       {71, 71, K::Texto, "DigitoConta"},
       {72, 72, K::Brancos, "Brancos"}});
  return r;
}

const TnRegistroLeiaute& kOriginalSegmentoA() {
  static const TnRegistroLeiaute r = febraban240::SegmentoA(
      {{14, 14, K::Literal, "Segmento", "A"},
       {15, 15, K::Literal, "TipoMovimento", "0"},
       {16, 17, K::Literal, "CodigoInstrucao", "00"},
       {42, 42, K::Texto, "DigitoConta"},
       {43, 43, K::Brancos, "Brancos"},
       {74, 93, K::Codigo, "NumeroDocumento"},
       {155, 162, K::Zeros, "DataReal"},
       {178, 203, K::Brancos, "Brancos"},
       {204, 217, K::Numero, "CpfFunc"},
       {218, 218, K::Literal, "Indicativo", "1"},
       {219, 240, K::Brancos, "Brancos"}});
  return r;
}

const TnRegistroLeiaute& kOriginalSegmentoB() {
  static const TnRegistroLeiaute r = febraban240::SegmentoB({{128, 240, K::Brancos, "Brancos"}});
  return r;
}

const TnRegistroLeiaute& kOriginalTrailerArquivo() {
  static const TnRegistroLeiaute r = febraban240::TrailerArquivo(
      {{4, 7, K::Literal, "Lote", "9999"},
       {8, 8, K::Literal, "TipoRegistro", "9"},
       {30, 240, K::Brancos, "Brancos"}});
  return r;
}
// clang-format on

// Fills every variable field of the line, in position order, from the values.

std::string SemAcentos(const std::string& s) { return ExcluiAcentosFuncao(s, false); }

// Fills every variable field of the line, in position order, from the values.
void Preencher(TnLinhaLeiaute& l, const TmoxOExportSafra240::TnValores& valores) {
  using V = TmoxOExportSafra240::TnValor;
  for (const TnCampoLeiaute& c : l.Registro().Campos()) {
    if (!c.Variavel()) continue;
    auto it = valores.find(std::string(c.Nome));
    if (it == valores.end())
      throw Exception("Leiaute Safra: o campo " + std::string(c.Nome) + " do " + l.Registro().Nome() +
                      " não tem valor");
    const V& v = it->second;
    switch (v.tipo) {
      case V::Inteiro:
        l.Num(c.Nome, v.inteiro);
        break;
      case V::Texto:
        if (c.Tipo == K::Numero)
          l.Num(c.Nome, v.texto);
        else
          l.Txt(c.Nome, v.texto);
        break;
      case V::Real:
        l.Valor(c.Nome, v.real);
        break;
      case V::Centavos:
        l.Centavos(c.Nome, v.inteiro);
        break;
      case V::Data:
        l.Data(c.Nome, v.data);
        break;
    }
  }
}

}  // namespace

const TnRegistroLeiaute& TmoxOExportSafra240::Registro(const std::string& nome) const {
  if (nome == "HeaderArquivo") return kSafraHeaderArquivo();
  if (nome == "HeaderLote") return kSafraHeaderLote();
  if (nome == "SegmentoA") return kSafraSegmentoA();
  if (nome == "SegmentoB") return kSafraSegmentoB();
  if (nome == "TrailerLote") return kSafraTrailerLote();
  return kSafraTrailerArquivo();
}

const TnRegistroLeiaute& TmoxOExportSafra240v046::Registro(const std::string& nome) const {
  if (nome == "HeaderArquivo") return k046HeaderArquivo();
  if (nome == "HeaderLote") return k046HeaderLote();
  if (nome == "SegmentoA") return k046SegmentoA();
  if (nome == "SegmentoB") return k046SegmentoB();
  if (nome == "TrailerLote") return k046TrailerLote();
  return kSafraTrailerArquivo();
}

const TnRegistroLeiaute& TmoxOExportOriginal240::Registro(const std::string& nome) const {
  if (nome == "HeaderArquivo") return kOriginalHeaderArquivo();
  if (nome == "HeaderLote") return kOriginalHeaderLote();
  if (nome == "SegmentoA") return kOriginalSegmentoA();
  if (nome == "SegmentoB") return kOriginalSegmentoB();
  if (nome == "TrailerLote") return kSafraTrailerLote();
  return kOriginalTrailerArquivo();
}

std::string TmoxOExportSafra240::PegarMes(TDateTime data) {
  const int mes = MonthOf(data);
  if (mes == 10) return "O";
  if (mes == 11) return "N";
  if (mes == 12) return "D";
  return std::to_string(mes);
}

std::string TmoxOExportSafra240::GerarNomeArquivo(const TArqSal& dados) const {
  // The agreement filled with "0" on the right, never cut.
  auto convenio = [&](int n) {
    return Length(dados.NumeroContrato) >= n ? dados.NumeroContrato
                                             : PreencherDireita(dados.NumeroContrato, n, "0");
  };
  const std::string dia = FormatDateTime("dd", dados.DataGerac);
  std::string nome;
  if (ModoTeste())
    nome = convenio(3) + dia + PegarMes(dados.DataGerac) + Extensao();
  else if (Length(dados.NumeroContrato) > 3)
    nome = convenio(4) + dia + "00" + Extensao();
  else
    nome = convenio(3) + dia + PegarMes(dados.DataGerac) + "00" + Extensao();
  return CaminhoArquivoLeiaute(PastaArq, nome);
}

TnEnderecoSafra240 TmoxOExportSafra240::CarregarEndereco() const {
  return LerEnderecoEstabelecimento(CodigoEmpresa, CodigoEstab, true);
}

std::string TmoxOExportSafra240::ChaveLote(const TArqSal& dados, int indice) const {
  switch (dados.GetRegE(indice).TipoConta) {
    case 1:
      return "01";
    case 3:
      return "03";
    default:
      return "00";
  }
}

std::string TmoxOExportSafra240::TextoLote(const TArqSal&, int) const { return ""; }

void TmoxOExportSafra240::ValoresHeader(const TArqSal&, TnValores&) const {}

void TmoxOExportSafra240::ValoresSegmentoA(const TArqSal& dados, int indice, TnValores& v) const {
  const TRegE& r = dados.GetRegE(indice);
  std::string camara = "000";
  if (r.TipoConta == 3) {
    const TnOperacaoDocTed op = ObterOperacaoDocTed(dados, r.ValorEvento, 0, r.DataPgto);
    if (op == TnOperacaoDocTed::Ted) camara = "018";
    if (op == TnOperacaoDocTed::Doc) camara = "700";
  }
  v["CodigoCamara"] = TnValor::T(camara);
  v["NumeroDocumento"] = TnValor::T(r.ChaveFavorecido);
}

void TmoxOExportSafra240::Executar() {
  TmoxOExportBase::Executar();
  // A payee whose account type has no form of posting here stays out, named.
  GetGerarSalario().FormaDoLeiaute = [this](const TRegE& r) {
    TArqSal um;
    um.GetRegE(um.AddRegE()) = r;
    return ChaveLote(um, 0);
  };
  std::unique_ptr<TArqSal> dados = GetGerarSalario().GerarDados();
  GravarArquivo(*dados, CarregarEndereco());
}

std::string TmoxOExportSafra240::GravarArquivo(const TArqSal& dados, const TnEnderecoSafra240& estab) {
  // A remittance without a payee is no remittance: no file (the screen says so).
  if (dados.TotalRegE() == 0) return {};
  // Batch keys first: a payee the layout cannot place stops the run before
  // anything is written.
  std::vector<std::string> chaves;
  for (int i = 0; i < dados.TotalRegE(); ++i)
    chaves.push_back(ChaveLote(dados, i) + "|" + TextoLote(dados, i));

  const int banco = dados.CodigoBanco;
  const int tipoInscricao = TnmoxUtilsExportSal::PegarTipoInscricao(dados.TipoInscr);
  const std::string inscricao = dados.TipoInscr == 3 ? dados.InscrFederalSocio : dados.InscrFederal;

  TnValores empresa{{"CodigoBanco", TnValor::I(banco)},
                    {"TipoInscricao", TnValor::I(tipoInscricao)},
                    {"NumeroInscricao", TnValor::T(inscricao)},
                    {"AgenciaEmpresa", TnValor::I(dados.AgenciaEmpresa)},
                    {"CodigoConta", TnValor::T(dados.CodigoConta)},
                    {"DigitoConta", TnValor::T(dados.DigitoConta)},
                    {"NomeEmpresa", TnValor::T(dados.NomeEmpresa)}};

  TnArquivoLeiaute arq(NomeLeiaute(), GerarNomeArquivo(dados), kTamanho, true);
  arq.SetEmpresa(dados.CodigoEmpresa);
  {
    TnValores v = empresa;
    v["DataGerac"] = TnValor::D(dados.DataGerac);
    v["NumeroSeqArq"] = TnValor::I(dados.NumeroSeqArq);
    ValoresHeader(dados, v);
    auto l = arq.Linha(Registro("HeaderArquivo"));
    Preencher(l, v);
    arq.Gravar(l);
  }

  // The address block of the batch headers.
  TnValores endereco{{"Logradouro", TnValor::T(SemAcentos(estab.DescrTipoLograd + " " + estab.Endereco))},
                     {"NumeroEndereco", TnValor::T(SemAcentos(estab.Numero))},
                     {"Complemento", TnValor::T(SemAcentos(estab.Complemento))},
                     {"Cidade", TnValor::T(SemAcentos(estab.NomeMunic))},
                     {"Cep", TnValor::T(TrimLeft(LimparStrToInteger(estab.Cep, "0")))},
                     {"Estado", TnValor::T(SemAcentos(estab.SiglaEstado))}};

  int lote = 0, registrosLote = 0, favorecidosLote = 0;
  auto trailerLote = [&] {
    arq.SetFavorecido("");
    auto l = arq.Linha(Registro("TrailerLote"));
    Preencher(l, {{"CodigoBanco", TnValor::I(banco)},
                  {"Lote", TnValor::I(lote)},
                  {"QtdRegistros", TnValor::I(registrosLote + 2)},
                  {"SomaValores", TnValor::C(arq.CentavosLote())}});
    arq.Gravar(l);
    arq.ZerarLote();
    registrosLote = 0;
    favorecidosLote = 0;
  };

  std::string anterior;
  for (int i = 0; i < dados.TotalRegE(); ++i) {
    const TRegE& r = dados.GetRegE(i);
    arq.SetFavorecido(r.ChaveFavorecido);
    const std::string& chave = chaves[static_cast<std::size_t>(i)];
    if (i == 0 || chave != anterior) {
      if (i > 0) trailerLote();
      arq.SetFavorecido(r.ChaveFavorecido);
      ++lote;
      anterior = chave;
      TnValores v = empresa;
      v.insert(endereco.begin(), endereco.end());
      v["Lote"] = TnValor::I(lote);
      v["TipoServico"] = TnValor::T(r.ChaveFavorecido.rfind("F", 0) == 0 ? "30" : "20");
      v["ChaveLote"] = TnValor::T(ChaveLote(dados, i));
      v["CodigoHistorico"] = TnValor::T(TextoLote(dados, i));
      ValoresHeader(dados, v);
      auto l = arq.Linha(Registro("HeaderLote"));
      Preencher(l, v);
      arq.Gravar(l);
    }
    ++favorecidosLote;
    ++registrosLote;
    {
      TnValores v{{"CodigoBanco", TnValor::I(banco)},
                  {"Lote", TnValor::I(lote)},
                  {"Sequencia", TnValor::I(SequenciaPorFavorecido() ? favorecidosLote : registrosLote)},
                  {"BancoFavorecido", TnValor::I(r.CodigoBanco)},
                  {"NumeroAgencia", TnValor::I(r.NumeroAgencia)},
                  {"DigitoAgencia", TnValor::T(r.DigitoAgencia)},
                  {"NumeroConta", TnValor::T(r.NumeroConta)},
                  {"DigitoConta", TnValor::T(r.DigitoConta)},
                  {"Nome", TnValor::T(r.Nome)},
                  {"DataPgto", TnValor::D(r.DataPgto)},
                  {"ValorEvento", TnValor::R(r.ValorEvento)},
                  {"CpfFunc", TnValor::I(r.CpfFunc)}};
      ValoresSegmentoA(dados, i, v);
      auto l = arq.Linha(Registro("SegmentoA"));
      Preencher(l, v);
      arq.Gravar(l);
    }
    ++registrosLote;
    {
      auto l = arq.Linha(Registro("SegmentoB"));
      Preencher(l, {{"CodigoBanco", TnValor::I(banco)},
                    {"Lote", TnValor::I(lote)},
                    {"Sequencia", TnValor::I(SequenciaPorFavorecido() ? favorecidosLote : registrosLote)},
                    {"CpfFunc", TnValor::I(r.CpfFunc)},
                    {"Endereco", TnValor::T(r.Logradouro + " " + r.Endereco)},
                    {"NumeroEnder", TnValor::T(r.NumeroEnder)},
                    {"ComplEnder", TnValor::T(r.ComplEnder)},
                    {"Bairro", TnValor::T(r.Bairro)},
                    {"NomeMunic", TnValor::T(r.NomeMunic)},
                    {"CEP", TnValor::T(r.CEP)},
                    {"SiglaEstado", TnValor::T(r.SiglaEstado)}});
      arq.Gravar(l);
    }
    DepoisDoSegmentoB(r);
  }
  // The last batch trailer, written also when no batch was opened.
  trailerLote();

  arq.SetFavorecido("");
  {
    auto l = arq.Linha(Registro("TrailerArquivo"));
    Preencher(l, {{"CodigoBanco", TnValor::I(banco)},
                  {"QtdLotes", TnValor::I(lote)},
                  {"QtdRegistros", TnValor::I(arq.LinhasGravadas() + 1)}});
    arq.Gravar(l);
  }
  arq.Concluir();
  AvisarArquivoGerado(GetGerenteAviso(), dados.TotalRegE() > 0, arq.Caminho());
  return arq.Caminho();
}

// ---- Version 046 ----

void TmoxOExportSafra240v046::ValoresHeader(const TArqSal& dados, TnValores& v) const {
  v["Convenio"] = TnValor::T(dados.NumeroContrato);
  v["HoraGeracao"] = TnValor::D(HoraAtual());
}

void TmoxOExportSafra240v046::ValoresSegmentoA(const TArqSal& dados, int indice, TnValores& v) const {
  TmoxOExportSafra240::ValoresSegmentoA(dados, indice, v);
}

void TmoxOExportSafra240v046::DepoisDoSegmentoB(const TRegE& r) {
  if (!r.Bairro.empty() || EhCalcAutoFolha()) return;
  GetGerenteAviso().AddTituloMensagem(
      "* Atenção* Informação Obrigatória do Bairro sem informação nos seguintes contratos", 2);
  GetGerenteAviso().AddInconsistencia(std::to_string(r.Codigo) + " - " + r.Nome);
}

// ---- Original ----

std::string TmoxOExportOriginal240::BuscarCodigoHistorico(const TArqSal& dados, int indice) const {
  const TRegE& r = dados.GetRegE(indice);
  if (r.TipoExportacao == 2) return "PS02";
  switch (r.CodigoTipoCalc) {
    case 1:
    case 7:
    case 9:
      return "PS01";
    case 8:
      return "PS06";
    case 12:
      return "PS10";
    case 20:
    case 21:
      return "PS03";
    case 50:
    case 52:
      return "PS02";
    case 60:
      return "PS07";
    case 61:
      return "PS08";
    default:
      // No code is settled for it: the payee is refused, not sent under a guess.
      throw Exception("Leiaute " + std::string(NomeLeiaute()) + ": o tipo de cálculo " +
                      std::to_string(r.CodigoTipoCalc) + " do favorecido " + r.ChaveFavorecido + " (" +
                      r.Nome + ") não tem código de histórico. Arquivo não gerado.");
  }
}

std::string TmoxOExportOriginal240::ChaveLote(const TArqSal& dados, int indice) const {
  switch (dados.GetRegE(indice).TipoConta) {
    case 1:
      return "01";
    case 3:
      return "03";
    case 4:
      return "04";
    default:
      return "00";
  }
}

std::string TmoxOExportOriginal240::TextoLote(const TArqSal& dados, int indice) const {
  return BuscarCodigoHistorico(dados, indice);
}

void TmoxOExportOriginal240::ValoresHeader(const TArqSal& dados, TnValores& v) const {
  v["Convenio"] = TnValor::T(dados.NumeroContrato);
  v["HoraGeracao"] = TnValor::D(HoraGeracaoArquivo());
}

void TmoxOExportOriginal240::ValoresSegmentoA(const TArqSal& dados, int indice, TnValores& v) const {
  v["NumeroDocumento"] =
      TnValor::T(TnmoxUtilsExportSal::ObterNumDocAtribuidoParaEmpresa(dados, indice, false));
}
