/*
 * Writes the credit file as batches of segment A and B pairs and, when asked for, feeds a payslip
 * file in the same pass. Executar requires the convênio, has the payment data generated and calls
 * GravarArquivo. There the payees are first sorted into batches by operation code and service
 * type, then written batch by batch, each one also going to the payslip object if there is one.
 * Variant 084 changes no positions, only the text given to certain fields. The credit file is
 * concluded before the payslip file, and each is announced after its own conclusion.
 */
#include "wagebase/banklayouts/nmoxOExportBB.h"

#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "platform/ui/Aviso.h"
#include "wagebase/banklayouts/ArquivoLeiaute.h"
#include "wagebase/banklayouts/Febraban240.h"
#include "wagebase/salarypayment/nmoxUtilsExportSal.h"

using namespace pl;

namespace {

using K = TnTipoCampo;
constexpr int kTamanho = 240;
constexpr const char* kLeiaute = "Banco do Brasil CNAB-240";

// Record tables, one row per field as the layout gives it. The fields that
// variant 084 fills with zeros are Codigo fields given their text.
// clang-format off
const TnRegistroLeiaute& HeaderArquivo() {
  // Csp, IdentifServico and Final depend on the variant, so their text comes from GravarArquivo
  // instead of being fixed in the table.
  static const TnRegistroLeiaute r = febraban240::HeaderArquivo(
      {{33, 52, K::Codigo, "NumeroContrato"},
       {103, 132, K::Literal, "NomeBanco", "BANCO DO BRASIL"},
       {164, 171, K::Literal, "VersaoDensidade", "03000000"},
       {172, 222, K::Brancos, "Brancos"},
       {223, 225, K::Codigo, "Csp"},
       {226, 228, K::Literal, "Zeros", "000"},
       {229, 230, K::Codigo, "IdentifServico"},
       {231, 240, K::Codigo, "Final"}});
  return r;
}

const TnRegistroLeiaute& HeaderLote() {
  static const TnRegistroLeiaute r = febraban240::HeaderLote(
      {{8, 9, K::Literal, "TipoOperacao", "1C"},
       {14, 16, K::Literal, "VersaoLote", "020"},
       {33, 52, K::Codigo, "NumeroContrato"},
       {103, 172, K::Brancos, "Brancos"},
       {173, 177, K::Literal, "NumeroEnder", "00000"},
       {178, 212, K::Brancos, "Brancos"},
       {213, 217, K::Literal, "Cep", "00000"},
       {218, 230, K::Brancos, "Brancos"},
       {231, 240, K::Codigo, "Final"}});
  return r;
}

const TnRegistroLeiaute& SegmentoA() {
  // DataValorReal covers the actual date and the actual value, positions 155 to 177, with a single
  // field of zeros.
  static const TnRegistroLeiaute r = febraban240::SegmentoA(
      {{18, 20, K::Codigo, "CodigoCamara"},
       {155, 177, K::Zeros, "DataValorReal"},
       {178, 217, K::Brancos, "Brancos"},
       febraban240::kFinalidadeDoc,
       febraban240::kFinalidadeTed,
       {225, 229, K::Brancos, "Brancos"},
       {231, 240, K::Codigo, "Final"}});
  return r;
}

const TnRegistroLeiaute& SegmentoB() {
  static const TnRegistroLeiaute r = febraban240::SegmentoB(
      {{126, 127, K::Codigo, "SiglaEstado"},
       {226, 226, K::Codigo, "Aviso"},
       {227, 232, K::Codigo, "CodigoUG"}});
  return r;
}

const TnRegistroLeiaute& TrailerLote() {
  // SomaValores is a plain number here, so it is filled with the total already in cents: 1234.56
  // is given as 123456.
  static const TnRegistroLeiaute r = febraban240::TrailerLote(
      {{24, 41, K::Numero, "SomaValores"},
       {66, 230, K::Brancos, "Brancos"},
       {231, 240, K::Codigo, "Final"}});
  return r;
}

const TnRegistroLeiaute& TrailerArquivo() {
  static const TnRegistroLeiaute r = febraban240::TrailerArquivo();
  return r;
}
// clang-format on

TnmoxUtilsExportSal CodigosDe(const TArqSal& dados, const TRegE& r) {
  // Gathers what the code lookups need from one payee, with the transfer threshold asked for that
  // payee. It is used both for grouping and for writing; taking the same inputs each time keeps
  // the codes in segment A consistent with the payee's batch.
  TnmoxUtilsExportSal c;
  c.TipoConta = r.TipoConta;
  c.TipoServico = r.TipoServico;
  c.TipoGeracao = r.Tipo;
  c.ValorCredito = r.ValorEvento;
  c.ValorTransfEletronica = dados.LimiarTed(r);
  return c;
}

}  // namespace

// The comparison is exact, so any other text in RazaoEstab, an empty one included, selects the
// ordinary filling.
bool TmoxOExportBB::Variante084() const { return RazaoEstab == "084"; }

// Prefix "BB_H", company 1234 and establishment 5678 give "BB_H1234.5678". With no date or
// sequence in it, the name is the same on every run for an establishment; the prefix is what
// separates the payslip file from the credit file.
std::string TmoxOExportBB::NomeArquivo(const char* prefixo) const {
  return CaminhoArquivoLeiaute(PastaArq,
                               prefixo + ComDigitos(CodigoEmpresa, 4) + "." + ComDigitos(CodigoEstab, 4));
}

// The caller becomes the owner of the new object.
std::unique_ptr<TmoxOExportBBHolerit> TmoxOExportBB::NovoHolerite(const std::string& path) {
  return std::make_unique<TmoxOExportBBHolerit>(path);
}

// The convênio requirement has to be set before GerarDados, which produces the data. The data
// stays owned here while GravarArquivo reads it by reference.
void TmoxOExportBB::Executar() {
  TmoxOExportBase::Executar();
  // The bank knows the company by the agreement's convênio.
  GetGerarSalario().ExigirConvenio = true;
  std::unique_ptr<TArqSal> dados = GetGerarSalario().GerarDados();
  GravarArquivo(*dados);
}

std::string TmoxOExportBB::GravarArquivo(const TArqSal& dados) {
  // A remittance without a payee is no remittance: no file (the screen says so).
  if (dados.TotalRegE() == 0) return {};
  // Payslips also need a contract number that is not blank. The member itself is changed, so once
  // turned off it stays off for later calls on this object unless it is set again.
  GerarHolerit = GerarHolerit && !Trim(dados.NumContrHolerit).empty();
  const bool v084 = Variante084();
  const std::string final = v084 ? "0000000000" : "";
  // Type and number are both worked out from the same TipoInscr, so the pair agrees in the file
  // header and in every batch header.
  const int tipoInscricao = TnmoxUtilsExportSal::PegarTipoInscricao(dados.TipoInscr);
  const std::string numeroInscricao =
      TnmoxUtilsExportSal::PegarNumeroInscricao(dados.TipoInscr, dados.InscrFederal, dados.CpfRespCno);
  const std::string digitoAgencia = dados.DigitoAgencia;
  // Only the company's own digit is filled up to two positions for variant 084; the payees' digits
  // are written as they come.
  const std::string digitoConta = v084 ? PreencherDireita(dados.DigitoConta, 2, "0") : dados.DigitoConta;
  // Service identification 0 means not given: it becomes "00" in variant 084 and empty text
  // otherwise.
  const std::string identifServico =
      dados.IdentifServico != 0 ? ComDigitos(dados.IdentifServico, 2) : (v084 ? "00" : "");

  // One batch per operation code and service type, in the order the pairs
  // first appear; a payee is always written in the batch of its own pair.
  struct Lote {
    // The payees are held as indexes into the payment data, so the data must not change between
    // the grouping and the writing.
    std::string codigo;
    int tipoServico;
    std::vector<int> favorecidos;
  };
  std::vector<Lote> lotes;
  for (int i = 0; i < dados.TotalRegE(); ++i) {
    const TRegE& r = dados.GetRegE(i);
    const std::string codigo = CodigosDe(dados, r).PegarCodigoOper();
    // Points into the vector, which may move its elements when it grows, so the pointer is looked
    // up afresh for each payee and not kept. Pairs (01, 30), (41, 30), (01, 30) give two batches,
    // the first with payees 0 and 2.
    Lote* lote = nullptr;
    for (Lote& l : lotes)
      if (l.codigo == codigo && l.tipoServico == r.TipoServico) lote = &l;
    if (!lote) lote = &lotes.emplace_back(Lote{codigo, r.TipoServico, {}});
    lote->favorecidos.push_back(i);
  }

  TnArquivoLeiaute arq(kLeiaute, NomeArquivo(), kTamanho);
  arq.SetEmpresa(dados.CodigoEmpresa);
  std::unique_ptr<TmoxOExportBBHolerit> holerite;
  // The pointer stays null when no payslips are wanted, and the later steps test it rather than
  // the flag.
  if (GerarHolerit) {
    holerite = NovoHolerite(NomeArquivo("BB_H"));
    PrepararHoleriteBB(*holerite, *this, dados);
  }
  {
    auto l = arq.Linha(HeaderArquivo());
    // In test mode the time is fixed at 01:01:01, so that it does not make two otherwise equal
    // files differ.
    l.Num("CodigoBanco", dados.CodigoBanco)
        .Num("TipoInscricao", tipoInscricao)
        .Num("NumeroInscricao", numeroInscricao)
        .Txt("NumeroContrato", dados.NumeroContrato)
        .Num("AgenciaEmpresa", dados.AgenciaEmpresa)
        .Txt("DigitoAgencia", digitoAgencia)
        .Num("CodigoConta", dados.CodigoConta)
        .Txt("DigitoConta", digitoConta)
        .Txt("NomeEmpresa", dados.NomeEmpresa)
        .Data("DataGerac", dados.DataGerac)
        .Data("HoraGeracao", ModoTeste() ? EncodeTime(1, 1, 1) : HoraAtual())
        .Num("NumeroSeqArq", dados.NumeroSeqArq)
        .Txt("Csp", v084 ? "" : "CSP")
        .Txt("IdentifServico", identifServico)
        .Txt("Final", final);
    arq.Gravar(l);
  }

  // The segment B count runs over the whole file for its trailer, unlike qtdRegLote, which
  // restarts in each batch.
  int numeroLote = 0, totalRegB = 0;
  for (const Lote& lote : lotes) {
    ++numeroLote;
    int qtdRegLote = 0;
    // Safe to take the front: a batch is created only together with its first payee.
    arq.SetFavorecido(dados.GetRegE(lote.favorecidos.front()).ChaveFavorecido);
    {
      auto l = arq.Linha(HeaderLote());
      l.Num("CodigoBanco", dados.CodigoBanco)
          .Num("Lote", numeroLote)
          .Num("TipoServico", lote.tipoServico)
          .Txt("FormaLancamento", lote.codigo)
          .Num("TipoInscricao", tipoInscricao)
          .Num("NumeroInscricao", numeroInscricao)
          .Txt("NumeroContrato", dados.NumeroContrato)
          .Num("AgenciaEmpresa", dados.AgenciaEmpresa)
          .Txt("DigitoAgencia", digitoAgencia)
          .Num("CodigoConta", dados.CodigoConta)
          .Txt("DigitoConta", digitoConta)
          .Txt("NomeEmpresa", dados.NomeEmpresa)
          .Txt("Final", final);
      arq.Gravar(l);
    }
    for (int idx : lote.favorecidos) {
      const TRegE& r = dados.GetRegE(idx);
      const TnmoxUtilsExportSal codigos = CodigosDe(dados, r);
      arq.SetFavorecido(r.ChaveFavorecido);
      {
        // Raised before each segment, so the sequence starts at 1 and a payee takes two
        // consecutive numbers, A before B.
        ++qtdRegLote;
        auto l = arq.Linha(SegmentoA());
        l.Num("CodigoBanco", dados.CodigoBanco)
            .Num("Lote", numeroLote)
            .Num("Sequencia", qtdRegLote)
            .Txt("CodigoCamara", codigos.PegarCodigoCamera())
            .Num("BancoFavorecido", r.CodigoBanco)
            .Num("NumeroAgencia", r.NumeroAgencia)
            .Txt("DigitoAgencia", r.DigitoAgencia)
            .Num("NumeroConta", r.NumeroConta)
            .Txt("DigitoConta", r.DigitoConta)
            .Txt("Nome", r.Nome)
            .Txt("ChaveFavorecido", r.ChaveFavorecido)
            .Data("DataPgto", r.DataPgto)
            .Valor("ValorEvento", r.ValorEvento)
            .Txt("FinalidadeDoc", codigos.PegarFinalidadeDoc())
            .Txt("FinalidadeTed", codigos.PegarFinalidadeTed())
            .Txt("Final", final);
        arq.Gravar(l);
      }
      {
        ++qtdRegLote;
        ++totalRegB;
        auto l = arq.Linha(SegmentoB());
        // Unlike segment A, the last two fields change with the variant: zeros for 084, empty text
        // otherwise.
        l.Num("CodigoBanco", dados.CodigoBanco)
            .Num("Lote", numeroLote)
            .Num("Sequencia", qtdRegLote)
            .Num("CpfFunc", r.CpfFunc)
            .Txt("Endereco", r.Logradouro + " " + r.Endereco)
            .Txt("NumeroEnder", r.NumeroEnder)
            .Txt("ComplEnder", r.ComplEnder)
            .Txt("Bairro", r.Bairro)
            .Txt("NomeMunic", r.NomeMunic)
            .Num("CEP", r.CEP)
            .Txt("SiglaEstado", r.SiglaEstado)
            .Data("DataPgto", r.DataPgto)
            .Valor("ValorEvento", r.ValorEvento)
            .Txt("Aviso", v084 ? "0" : "")
            .Txt("CodigoUG", v084 ? "000000" : "");
        arq.Gravar(l);
      }
      // Payees reach the payslip file in batch order, which can differ from the order of the
      // payment data.
      if (holerite) PassarFavorecidoHoleriteBB(*holerite, r);
    }
    arq.SetFavorecido("");
    auto l = arq.Linha(TrailerLote());
    // Three payees give six segments, plus the batch's header and trailer: 8. The total in cents
    // must be read before ZerarLote below.
    l.Num("CodigoBanco", dados.CodigoBanco)
        .Num("Lote", numeroLote)
        .Num("QtdRegistros", qtdRegLote + 2)
        .Num("SomaValores", arq.CentavosLote())
        .Txt("Final", final);
    arq.Gravar(l);
    arq.ZerarLote();
  }

  arq.SetFavorecido("");
  {
    auto l = arq.Linha(TrailerArquivo());
    // The record count is put together from parts, not taken from the lines written: TotalLinhas
    // of the payment data, one for each segment B and two for each batch. Three payees in two
    // batches add 3 + 4 = 7 to TotalLinhas. Another record kind per payee or batch would have to
    // be added to this sum.
    l.Num("CodigoBanco", dados.CodigoBanco)
        .Num("QtdLotes", numeroLote)
        .Num("QtdRegistros", dados.TotalLinhas + totalRegB + 2 * numeroLote);
    arq.Gravar(l);
  }
  arq.Concluir();
  const bool comFavorecidos = dados.TotalRegE() > 0;
  AvisarArquivoGerado(GetGerenteAviso(), comFavorecidos, arq.Caminho());
  // Without payees the run adds no notice, and so writes no payslip file.
  if (holerite && comFavorecidos) {
    // The payslip file is completed only after the last payee has been passed to it, and its path
    // is announced after that.
    holerite->Finalizar();
    GetGerenteAviso().AddConfirmacao(holerite->Path());
  }
  return arq.Caminho();
}
