#include "wagebase/banklayouts/nmoxOExportJPMorgan240.h"

#include "platform/core/Config.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/ui/Aviso.h"
#include "wagebase/banklayouts/ArquivoLeiaute.h"
#include "wagebase/banklayouts/Febraban240.h"
#include "wagebase/banklayouts/LeiauteCredito.h"
#include "wagebase/salarypayment/nmoxUtilsExportSal.h"

using namespace pl;

namespace {

using K = TnTipoCampo;
constexpr int kTamanho = 240;
constexpr const char* kLeiaute = "JPMorgan 240";

// clang-format off
const TnRegistroLeiaute& HeaderArquivo() {
  static const TnRegistroLeiaute r = febraban240::HeaderArquivo(
      {{4, 7, K::Literal, "Lote", "0000"},
       {8, 8, K::Literal, "TipoRegistro", "0"},
       {33, 52, K::Texto, "Convenio"},
       {71, 71, K::Texto, "DigitoConta"},
       {72, 72, K::Brancos, "Brancos"},
       {103, 132, K::Literal, "NomeBanco", "Banco J P Morgan SA"},
       {164, 166, K::Literal, "VersaoLeiaute", "087"}});
  return r;
}

const TnRegistroLeiaute& HeaderLote() {
  static const TnRegistroLeiaute r = febraban240::HeaderLote(
      {{10, 11, K::Codigo, "TipoServico"},
       {12, 13, K::Codigo, "CodigoOperacao"},
       {33, 52, K::Texto, "Convenio"},
       {71, 71, K::Texto, "DigitoConta"},
       {72, 72, K::Brancos, "Brancos"},
       {223, 224, K::Literal, "Indicativo", "01"},
       {225, 240, K::Brancos, "Brancos"}});
  return r;
}

const TnRegistroLeiaute& SegmentoA() {
  static const TnRegistroLeiaute r = febraban240::SegmentoA(
      {{14, 14, K::Literal, "Segmento", "A"},
       {15, 15, K::Literal, "TipoMovimento", "0"},
       {16, 17, K::Literal, "CodigoInstrucao", "00"},
       {18, 20, K::Codigo, "CodigoCamara"},
       {42, 42, K::Texto, "DigitoConta"},
       {43, 43, K::Brancos, "Brancos"},
       {155, 162, K::Literal, "DataReal", "00000000"}});
  return r;
}

const TnRegistroLeiaute& SegmentoB() {
  static const TnRegistroLeiaute r = febraban240::SegmentoB(
      {{128, 210, K::Zeros, "Zeros"},
       {233, 240, K::Codigo, "Razao"}});
  return r;
}

const TnRegistroLeiaute& TrailerLote() {
  static const TnRegistroLeiaute r = febraban240::TrailerLote();
  return r;
}

const TnRegistroLeiaute& TrailerArquivo() {
  static const TnRegistroLeiaute r = febraban240::TrailerArquivo(
      {{4, 7, K::Literal, "Lote", "9999"},
       {8, 8, K::Literal, "TipoRegistro", "9"}});
  return r;
}
// clang-format on

std::string SemAcentos(const std::string& s) { return ExcluiAcentosFuncao(s, false); }

// A digit text zero-filled to `n` for the file name; refused when wider.
std::string NumeroNome(const std::string& valor, int n, const char* campo) {
  if (static_cast<int>(valor.size()) > n)
    throw Exception("Leiaute " + std::string(kLeiaute) + ": " + campo + " " + valor + " não cabe em " +
                    std::to_string(n) + " dígitos do nome do arquivo. Arquivo não gerado.");
  return std::string(static_cast<std::size_t>(n) - valor.size(), '0') + valor;
}

// The inscription written: type 3 gives type 1 and the responsible partner's number.
void Inscricao(const TArqSal& dados, int& tipo, std::string& numero) {
  if (dados.TipoInscr == 3) {
    tipo = 1;
    numero = dados.InscrFederalSocio;
  } else {
    tipo = dados.TipoInscr;
    numero = dados.InscrFederal;
  }
}

}  // namespace

std::string TmoxOExportJPMorgan240::CriarNomeArquivo(const TArqSal& dados) const {
  int tipo = 0;
  std::string numero;
  Inscricao(dados, tipo, numero);
  return CaminhoArquivoLeiaute(
      PastaArq, "JPM" + NumeroNome(numero, 14, "a inscrição") +
                    NumeroNome(std::to_string(dados.NumeroSeqArq), 6, "a sequência do arquivo") + ".REM");
}

TnEnderecoJPMorgan240 TmoxOExportJPMorgan240::LerEnderecoEstab() const {
  return LerEnderecoEstabelecimento(CodigoEmpresa, CodigoEstab, true);
}

void TmoxOExportJPMorgan240::Executar() {
  TmoxOExportBase::Executar();
  std::unique_ptr<TArqSal> dados = GetGerarSalario().GerarDados();
  GravarArquivo(*dados, LerEnderecoEstab());
}

std::string TmoxOExportJPMorgan240::GravarArquivo(const TArqSal& dados, const TnEnderecoJPMorgan240& estab) {
  // A remittance without a payee is no remittance: no file (the screen says so).
  if (dados.TotalRegE() == 0) return {};
  const int banco = dados.CodigoBanco;
  int tipoInscricao = 0;
  std::string numeroInscricao;
  Inscricao(dados, tipoInscricao, numeroInscricao);

  // The code service loaded with a payee.
  TnmoxUtilsExportSal util;
  util.ContaCodigoOper = std::make_unique<std::map<std::string, int>>();
  auto carregar = [&](const TRegE& r) {
    util.TipoConta = r.TipoConta;
    util.TipoServico = r.TipoServico;
    util.ValorCredito = r.ValorEvento;
    util.ValorTransfEletronica = dados.LimiarTed(r);
    util.TipoContr = r.TipoContr;
    util.TipoExportacao = r.TipoExportacao;
    util.IdCliEmp = r.ChaveFavorecido;
  };

  // Payees grouped by operation code, so that a code's payees share one
  // batch whatever their order; an account type 0 has no code and is refused.
  std::vector<std::string> codigos;
  for (int i = 0; i < dados.TotalRegE(); ++i) {
    const TRegE& r = dados.GetRegE(i);
    if (r.TipoConta == 0)
      throw Exception("Leiaute " + std::string(kLeiaute) + ": o favorecido " + r.ChaveFavorecido + " (" +
                      r.Nome + ") não tem tipo de conta. Arquivo não gerado.");
    carregar(r);
    codigos.push_back(util.PegarCodigoOper());
  }
  const std::vector<TnLoteCredito> lotes = AgruparLotes(codigos);

  TnArquivoLeiaute arq(kLeiaute, CriarNomeArquivo(dados), kTamanho);
  arq.SetEmpresa(dados.CodigoEmpresa);
  {
    auto l = arq.Linha(HeaderArquivo());
    l.Num("CodigoBanco", banco)
        .Num("TipoInscricao", tipoInscricao)
        .Num("NumeroInscricao", numeroInscricao)
        .Txt("Convenio", dados.NumeroContrato)
        .Num("AgenciaEmpresa", dados.AgenciaEmpresa)
        .Txt("DigitoAgencia", DigitoOuBranco(dados.DigitoAgencia))
        .Num("CodigoConta", dados.CodigoConta)
        .Txt("DigitoConta", DigitoOuBranco(dados.DigitoConta))
        .Txt("NomeEmpresa", dados.NomeEmpresa)
        .Data("DataGerac", dados.DataGerac)
        .Data("HoraGeracao", HoraGeracaoArquivo())
        .Num("NumeroSeqArq", nConfig().GetEhDataFixa() ? 1 : dados.NumeroSeqArq);
    arq.Gravar(l);
  }

  // Address block of the batch headers, without accents.
  const std::string logradouro = SemAcentos(estab.DescrTipoLograd + " " + estab.Endereco);
  const std::string cep = TrimLeft(LimparStrToInteger(estab.Cep, ""));
  const std::string razao = Trim(dados.Razao).empty() ? "" : "00000000";

  int lote = 0, registrosLote = 0, segmentosB = 0;
  auto trailerLote = [&] {
    arq.SetFavorecido("");
    auto l = arq.Linha(TrailerLote());
    l.Num("CodigoBanco", banco)
        .Num("Lote", lote)
        .Num("QtdRegistros", registrosLote + 2)
        .Centavos("SomaValores", arq.CentavosLote());
    arq.Gravar(l);
    arq.ZerarLote();
    registrosLote = 0;
  };

  for (const TnLoteCredito& grupo : lotes) {
    if (lote > 0) trailerLote();
    ++lote;
    {
      const TRegE& r = dados.GetRegE(grupo.Indices.front());
      arq.SetFavorecido(r.ChaveFavorecido);
      carregar(r);
      util.EhCodOperJaImpressa();
      auto l = arq.Linha(HeaderLote());
      l.Num("CodigoBanco", banco)
          .Num("Lote", lote)
          .Txt("TipoServico", util.PegarTipoServico())
          .Txt("CodigoOperacao", util.PegarCodigoOper())
          .Num("TipoInscricao", tipoInscricao)
          .Num("NumeroInscricao", numeroInscricao)
          .Txt("Convenio", dados.NumeroContrato)
          .Num("AgenciaEmpresa", dados.AgenciaEmpresa)
          .Txt("DigitoAgencia", DigitoOuBranco(dados.DigitoAgencia))
          .Num("CodigoConta", dados.CodigoConta)
          .Txt("DigitoConta", DigitoOuBranco(dados.DigitoConta))
          .Txt("NomeEmpresa", dados.NomeEmpresa)
          .Txt("Logradouro", logradouro)
          .Txt("NumeroEndereco", SemAcentos(estab.Numero))
          .Txt("Complemento", SemAcentos(estab.Complemento))
          .Txt("Cidade", SemAcentos(estab.NomeMunic))
          .Txt("Cep", cep)
          .Txt("Estado", SemAcentos(estab.SiglaEstado));
      arq.Gravar(l);
    }
    for (int i : grupo.Indices) {
      const TRegE& r = dados.GetRegE(i);
      arq.SetFavorecido(r.ChaveFavorecido);
      carregar(r);
      {
        auto l = arq.Linha(SegmentoA());
        l.Num("CodigoBanco", banco)
            .Num("Lote", lote)
            .Num("Sequencia", ++registrosLote)
            .Txt("CodigoCamara", util.PegarCodigoCamera())
            .Num("BancoFavorecido", r.CodigoBanco)
            .Num("NumeroAgencia", r.NumeroAgencia)
            .Txt("DigitoAgencia", DigitoOuBranco(r.DigitoAgencia))
            .Num("NumeroConta", r.NumeroConta)
            .Txt("DigitoConta", DigitoOuBranco(r.DigitoConta))
            .Txt("Nome", r.Nome)
            .Txt("ChaveFavorecido", r.ChaveFavorecido)
            .Data("DataPgto", r.DataPgto)
            .Valor("ValorEvento", r.ValorEvento);
        arq.Gravar(l);
      }
      ++segmentosB;
      {
        auto l = arq.Linha(SegmentoB());
        l.Num("CodigoBanco", banco)
            .Num("Lote", lote)
            .Num("Sequencia", ++registrosLote)
            .Num("CpfFunc", r.CpfFunc)
            .Txt("Endereco", r.Logradouro + " " + r.Endereco)
            .Txt("NumeroEnder", r.NumeroEnder)
            .Txt("ComplEnder", r.ComplEnder)
            .Txt("Bairro", r.Bairro)
            .Txt("NomeMunic", r.NomeMunic)
            .Num("CEP", r.CEP)
            .Txt("SiglaEstado", r.SiglaEstado)
            .Txt("Razao", razao);
        arq.Gravar(l);
      }
    }
  }
  // The last batch trailer, written also when no payee was.
  trailerLote();

  arq.SetFavorecido("");
  {
    // Payees and the two file records, segments B and each batch's header
    // and trailer: the empty file counts its two file records only.
    auto l = arq.Linha(TrailerArquivo());
    l.Num("CodigoBanco", banco)
        .Num("QtdLotes", lote)
        .Num("QtdRegistros", dados.TotalRegE() + 2 + segmentosB + 2 * lote);
    arq.Gravar(l);
  }
  arq.Concluir();
  AvisarArquivoGerado(GetGerenteAviso(), dados.TotalRegE() > 0, arq.Caminho());
  return arq.Caminho();
}
