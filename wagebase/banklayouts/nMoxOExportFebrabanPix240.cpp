#include "wagebase/banklayouts/nMoxOExportFebrabanPix240.h"

#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "wagebase/banklayouts/ArquivoLeiaute.h"
#include "wagebase/banklayouts/Febraban240.h"
#include "wagebase/banklayouts/LeiauteCredito.h"
#include "wagebase/salarypayment/DigitoBancario.h"
#include "wagebase/salarypayment/nmoxUtilsExportSal.h"

using namespace pl;

namespace {

using K = TnTipoCampo;
constexpr int kTamanho = 240;
constexpr const char* kLeiaute = "FEBRABAN PIX 240";

// clang-format off
const TnRegistroLeiaute& HeaderArquivo() {
  static const TnRegistroLeiaute r = febraban240::HeaderArquivo(
      {{164, 166, K::Literal, "VersaoLeiaute", "103"}});
  return r;
}

const TnRegistroLeiaute& HeaderLote() {
  static const TnRegistroLeiaute r = febraban240::HeaderLote(
      {{10, 11, K::Codigo, "TipoServico"},
       {14, 16, K::Literal, "VersaoLote", "046"},
       {33, 52, K::Texto, "Convenio"},
       {213, 220, K::Numero, "Cep"}});
  return r;
}

const TnRegistroLeiaute& SegmentoA() {
  static const TnRegistroLeiaute r = febraban240::SegmentoA(
      {{14, 14, K::Literal, "Segmento", "A"},
       {15, 17, K::Literal, "Movimento", "000"},
       {18, 20, K::Literal, "CodigoCamara", "009"},
       {74, 93, K::Brancos, "NumeroDocumento"},
       {105, 112, K::Zeros, "Zeros"},
       {113, 114, K::Literal, "TipoChave", "04"},
       {115, 119, K::Zeros, "Zeros"},
       {163, 177, K::Valor, "ValorReal"},
       {178, 217, K::Codigo, "DadosBancarios"},
       {218, 219, K::Brancos, "Brancos"},
       {220, 229, K::Brancos, "Brancos"}});
  return r;
}

const TnRegistroLeiaute& SegmentoB() {
  static const TnRegistroLeiaute r = febraban240::SegmentoB(
      {{15, 17, K::Codigo, "TipoChavePix"},
       {33, 127, K::Brancos, "Brancos"},
       {128, 226, K::Codigo, "ChavePix"},
       {227, 232, K::Zeros, "Zeros"},
       {233, 240, K::Codigo, "CodigoISPB"}});
  return r;
}

const TnRegistroLeiaute& TrailerLote() {
  static const TnRegistroLeiaute r = febraban240::TrailerLote({{60, 240, K::Brancos, "Brancos"}});
  return r;
}

const TnRegistroLeiaute& TrailerArquivo() {
  static const TnRegistroLeiaute r = febraban240::TrailerArquivo({{30, 240, K::Brancos, "Brancos"}});
  return r;
}
// clang-format on

// Form of posting of a payee; `atual` is the code of the payee before.
// Every credit of this file goes through the PIX clearing house (009), so a
// credit by account data is a PIX transfer ("45"), whatever the account
// type: the forms of account credit (01, 05...) do not go through PIX.
std::string FormaDoFavorecido(const TRegE& r, int formaLancamento, const std::string& atual) {
  if (formaLancamento == 2) {
    if (r.TipoPix == 1) return "45";
    if (r.TipoPix == 2) return "46";
    // Neither PIX kind: the code before it, or, for the first payee of the
    // file, the PIX transfer by account data, so the batch header has one.
    if (!atual.empty()) return atual;
  }
  return "45";
}

// Service type of a payee's batch (G025): salaries (30) whatever the account
// type; a third party is paid as a supplier (20).
std::string ServicoDoFavorecido(const TRegE& r) { return r.TipoServico == 20 ? "20" : "30"; }

}  // namespace

std::string TMoxOExportFebrabanPix240::TipoChavePix(std::string_view tipo) {
  std::string forma = FormaIniciacaoPix(tipo);
  forma.resize(3, ' ');
  return forma;
}

std::string TMoxOExportFebrabanPix240::NomeArquivo(const TArqSal& dados) const {
  return CaminhoArquivoLeiaute(PastaArq, "FEBRABANPIX" + FormatDateTime("ddmm", dados.DataGerac) + ".txt");
}

void TMoxOExportFebrabanPix240::Executar() {
  TmoxOExportBase::Executar();
  // A PIX transfer reaches any bank: no warning for other banks' accounts.
  GetGerarSalario().AvisarContaOutroBanco = false;
  // The keys go to the bank as the directory takes them, or not at all.
  GetGerarSalario().ConferirChavesPix = true;
  // A PIX by account data reaches the payee's bank by its ISPB (segment B 233-240).
  GetGerarSalario().ExigirIspb = true;
  std::unique_ptr<TArqSal> dados = GetGerarSalario().GerarDados();
  GravarArquivo(*dados);
}

std::string TMoxOExportFebrabanPix240::GravarArquivo(const TArqSal& dados) {
  // A remittance without a payee is no remittance: no file (the screen says so).
  if (dados.TotalRegE() == 0) return {};
  const int banco = dados.CodigoBanco;
  TnmoxUtilsExportSal codigos;

  // Service type and form of posting of every payee, in the generator's
  // order: a batch holds the payees of one pair.
  std::vector<std::string> chaves;
  std::string atual;
  for (int i = 0; i < dados.TotalRegE(); ++i) {
    const TRegE& r = dados.GetRegE(i);
    atual = FormaDoFavorecido(r, FormaLancamento, atual);
    chaves.push_back(ServicoDoFavorecido(r) + atual);
  }

  TnArquivoLeiaute arq(kLeiaute, NomeArquivo(dados), kTamanho, true);
  arq.SetEmpresa(dados.CodigoEmpresa);
  {
    auto l = arq.Linha(HeaderArquivo());
    l.Num("CodigoBanco", banco)
        .Num("TipoInscricao", dados.TipoInscr)
        .Num("NumeroInscricao", dados.InscrFederal)
        .Txt("Convenio", dados.NumeroContrato)
        .Num("AgenciaEmpresa", dados.AgenciaEmpresa)
        .Txt("DigitoAgencia", dados.DigitoAgencia)
        .Num("CodigoConta", dados.CodigoConta)
        .Txt("DigitoConta", dados.DigitoConta)
        .Txt("NomeEmpresa", dados.NomeEmpresa)
        .Txt("NomeBanco", dados.NomeBanco)
        .Data("DataGerac", dados.DataGerac)
        .Data("HoraGeracao", HoraAtual())
        .Num("NumeroSeqArq", PegarNSA());
    arq.Gravar(l);
  }

  int lote = 0;
  for (const TnLoteCredito& grupo : AgruparLotes(chaves)) {
    ++lote;
    const TRegE& abre = dados.GetRegE(grupo.Indices.front());
    codigos.TipoConta = abre.TipoConta;
    arq.SetFavorecido(abre.ChaveFavorecido);
    {
      auto l = arq.Linha(HeaderLote());
      l.Num("CodigoBanco", banco)
          .Num("Lote", lote)
          .Txt("TipoServico", grupo.Chave.substr(0, 2))
          .Txt("FormaLancamento", grupo.Chave.substr(2))
          .Num("TipoInscricao", dados.TipoInscr)
          .Num("NumeroInscricao", dados.InscrFederal)
          // G007: the agreement code, as in the file header (the 1707 of
          // Itaú's statement entry is Itaú's own layout, not FEBRABAN's).
          .Txt("Convenio", dados.NumeroContrato)
          .Num("AgenciaEmpresa", dados.AgenciaEmpresa)
          .Txt("DigitoAgencia", dados.DigitoAgencia)
          .Num("CodigoConta", dados.CodigoConta)
          .Txt("DigitoConta", dados.DigitoConta)
          .Txt("NomeEmpresa", dados.NomeEmpresa)
          .Txt("Logradouro", dados.Logradouro)
          .Txt("NumeroEndereco", dados.NumEnderEstab)
          .Txt("Complemento", dados.ComplEnderEstab)
          .Txt("Cidade", dados.NomeMunic)
          .Num("Cep", dados.CepEnderEstab)
          .Txt("Estado", dados.SiglaEstado);
      arq.Gravar(l);
    }
    int sequencia = 0;  // every record of the batch, segments A and B alike
    for (int i : grupo.Indices) {
      const TRegE& r = dados.GetRegE(i);
      codigos.TipoConta = r.TipoConta;
      arq.SetFavorecido(r.ChaveFavorecido);
      const std::string cpf = ComDigitos(r.CpfFunc, 14);
      const std::string tipoChave = FormaIniciacaoPix(r);
      const bool porChave = FormaComChavePix(tipoChave);
      // The payee's own bank, by its ISPB: the PIX credit by account data
      // goes to it (an ISPB checked before the file). A key payee's bank's
      // that is no ISPB goes blank, never as another bank's (00000000 is
      // Banco do Brasil's).
      const std::string ispb = porChave && !MotivoIspb(r.CodigoBanco, r.CodigoISPB).empty()
                                   ? std::string(8, ' ')
                                   : Trim(r.CodigoISPB);
      const std::string dadosBancarios = cpf + ispb + codigos.PegarTipoContaPixFebraban();
      {
        auto l = arq.Linha(SegmentoA());
        l.Num("CodigoBanco", banco)
            .Num("Lote", lote)
            .Num("Sequencia", ++sequencia)
            .Num("BancoFavorecido", r.CodigoBanco)
            .Num("NumeroAgencia", r.NumeroAgencia)
            .Txt("DigitoAgencia", r.DigitoAgencia)
            .Num("NumeroConta", r.NumeroConta)
            .Txt("DigitoConta", r.DigitoConta)
            .Txt("Nome", r.Nome)
            .Data("DataPgto", r.DataPgto)
            .Valor("ValorEvento", r.ValorEvento)
            .Data("DataReal", r.DataPgto)
            .Valor("ValorReal", r.ValorEvento)
            .Txt("DadosBancarios", dadosBancarios);
        arq.Gravar(l);
      }
      {
        auto l = arq.Linha(SegmentoB());
        l.Num("CodigoBanco", banco)
            .Num("Lote", lote)
            .Num("Sequencia", ++sequencia)
            .Txt("TipoChavePix", tipoChave)
            .Num("CpfFunc", r.CpfFunc)
            .Txt("ChavePix", porChave ? r.ChavePix : dadosBancarios)
            .Txt("CodigoISPB", ispb);
        arq.Gravar(l);
      }
    }
    arq.SetFavorecido("");
    auto l = arq.Linha(TrailerLote());
    l.Num("CodigoBanco", banco)
        .Num("Lote", lote)
        .Num("QtdRegistros", 2 * static_cast<std::int64_t>(grupo.Indices.size()) + 2)
        .Centavos("SomaValores", arq.CentavosLote());
    arq.Gravar(l);
    arq.ZerarLote();
  }

  arq.SetFavorecido("");
  {
    auto l = arq.Linha(TrailerArquivo());
    l.Num("CodigoBanco", banco).Num("QtdLotes", lote).Num("QtdRegistros", arq.LinhasGravadas() + 1);
    arq.Gravar(l);
  }
  arq.Concluir();
  AvisarArquivoGerado(GetGerenteAviso(), dados.TotalRegE() > 0, arq.Caminho());
  return arq.Caminho();
}
