#include "wagebase/banklayouts/nmoxOExportCitiBank600.h"

#include <cstdint>

#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "platform/files/GeneratorFile.h"
#include "platform/ui/Aviso.h"
#include "wagebase/banklayouts/ArquivoLeiaute.h"
#include "wagebase/salarypayment/Dadossalario.h"

using pl::TRecord;

namespace {

constexpr int kBancoCiti = 745;

void Texto(TRecord* r, const char* nome, int largura, char preench = ' ',
           pl::TAlignment alinhamento = pl::taLeftJustify) {
  r->CreateFieldToString(nome, largura, preench, alinhamento, true, false);
}
void Numero(TRecord* r, const char* nome, int largura) { r->CreateFieldToNumeric(nome, largura); }

}  // namespace

std::string TmoxOExportCitiBank600::GetTipoPgto(const TRegE& r, double limiteTransferencia) {
  if (r.TipoConta == 3 && limiteTransferencia > 0 && r.ValorEvento > limiteTransferencia) return "083";
  return r.TipoConta == 1 ? "072" : "071";
}

std::string TmoxOExportCitiBank600::PegarTipoPgto(const TRegE& r) {
  switch (r.TipoExportacao) {
    case 1:
      if (r.CodigoTipoCalc == 1) return r.Tipo == "P" ? "36" : "20";
      if (r.CodigoTipoCalc == 8) return "25";
      if (r.CodigoTipoCalc == 20 || r.CodigoTipoCalc == 21 || r.CodigoTipoCalc == 23) return "22";
      return {};
    case 2:
      return "21";
    case 4:
      return "1";
    default:
      return {};
  }
}

std::string TmoxOExportCitiBank600::NomeArquivo(const TArqSal& dados) const {
  const std::string nome =
      pl::ModoTeste() ? dados.InscrFederal + ".txt" : dados.InscrFederal + "-" + ComDigitos(NSA, 3) + ".txt";
  return CaminhoArquivoLeiaute(PastaArq, nome);
}

void TmoxOExportCitiBank600::ConfigurarGerador(pl::TGeneratorFile& g, const TArqSal& dados) const {
  const std::string caminho = NomeArquivo(dados);
  const auto barra = caminho.find_last_of("/\\");
  g.SetPasta(caminho.substr(0, barra + 1));
  g.SetNomeArquivo(caminho.substr(barra + 1));
  g.SetDelimitador("");
}

void TmoxOExportCitiBank600::Executar() {
  TmoxOExportBase::Executar();
  FIndice = 0;
  std::unique_ptr<TArqSal> dados = GetGerarSalario().GerarDados();
  Exportar(*dados);
}

void TmoxOExportCitiBank600::Exportar(const TArqSal& dados) {
  if (dados.TotalRegE() <= 0) {
    GetGerenteAviso().AddAviso("Não há dados a exportar.");
    return;
  }
  try {
    GetGerenteAviso().AddConfirmacao("Arquivo gerado com sucesso: " + GravarArquivo(dados));
  } catch (const pl::EAbort&) {
    throw;  // a stop asked for: not a failure of the file
  } catch (const std::exception& e) {
    GetGerenteAviso().AddErro(std::string("Houve problemas na geração do arquivo: ") + e.what());
  }
}

std::string TmoxOExportCitiBank600::GravarArquivo(const TArqSal& dados) {
  struct Fim {
    TmoxOExportCitiBank600& e;
    ~Fim() { e.FDados = nullptr; }
  } fim{*this};
  FDados = &dados;
  FIndice = 0;
  FCentavos = 0;
  pl::TGeneratorFile g;
  g.SetTratarTexto([](std::string_view t) { return TextoParaBanco(t); });
  ConfigurarGerador(g, dados);
  CriarCampoDetalhe(g);
  ExecutarGeradorLeiaute(g, "Citibank 600");
  return CaminhoArquivoLeiaute(PastaArq, g.GetNomeArquivo());
}

namespace {

// Who a refusal names.
std::string Quem(const TArqSal& d, int indice, const TRecord* r) {
  if (r->GetName() != "PAY" || indice >= d.TotalRegE()) return "da empresa";
  const TRegE& e = d.GetRegE(indice);
  return "do favorecido " + e.ChaveFavorecido + " (" + e.Nome + ")";
}

// Sets a code or number field, refused (never cut) when it does not fit.
void Colocar(const TArqSal& d, int indice, TRecord* r, const char* nome, const std::string& valor) {
  pl::TColuna* c = r->FieldByName(nome);
  const std::string medido =
      c->GetTipo() == pl::TTipoColuna::Numerico ? pl::LimparStrToInteger(valor) : valor;
  if (pl::Length(medido) > c->GetWidth())
    throw pl::Exception("O valor '" + valor + "' " + Quem(d, indice, r) + " não cabe no campo '" + nome +
                        "' (tamanho " + std::to_string(c->GetWidth()) + ") do registro '" + r->GetName() +
                        "' do leiaute Citibank 600.");
  c->SetAsString(valor);
}

// Free texts are cut to their field by the generator.
void Livre(TRecord* r, const char* nome, const std::string& valor) {
  r->FieldByName(nome)->SetAsString(valor);
}

}  // namespace

void TmoxOExportCitiBank600::CriarCampoDetalhe(pl::TGeneratorFile& g) {
  TRecord* p = g.GetRecords().CreateRecord("PAY");
  Texto(p, "IndentReg", 3);
  Numero(p, "NumPais", 3);
  Texto(p, "NumeroContaCOSMO", 10, '0', pl::taRightJustify);
  p->CreateFieldToDate("DataPgto", "yymmdd", 6);
  Texto(p, "TipoPgto", 3);
  Texto(p, "RefCliente", 15, ' ', pl::taRightJustify);
  Numero(p, "SEQ", 8);
  Texto(p, "CPF_CNPJ", 14, ' ', pl::taRightJustify);
  Texto(p, "Moeda", 3);
  Texto(p, "Beneficiario", 10, ' ', pl::taRightJustify);
  Numero(p, "ValorPgto", 15);
  Texto(p, "Reservado1", 6, '0');
  Texto(p, "Descr1", 30);
  Numero(p, "InsFederalPagador", 14);
  Texto(p, "TipoInscPagador", 1, 'J');
  Texto(p, "RazaoSocialPagador", 15);
  Texto(p, "Reservado2", 6, '0');
  Texto(p, "TipoPerCalc", 2);
  Texto(p, "TipoConta", 2, '0', pl::taRightJustify);
  Texto(p, "NomeBeneficiario", 80);
  Texto(p, "EndBeneficiario", 30);
  Texto(p, "CidadeBeneficiario", 15);
  Texto(p, "EstadoBeneficiario", 2);
  Texto(p, "CEPBeneficiario", 8, ' ', pl::taRightJustify);
  Texto(p, "Tel_Benef", 11, '0');
  Numero(p, "CodigoBancoBenef", 3);
  Numero(p, "AgenciaBancoBenef", 4);
  Texto(p, "Reservado3", 4);
  Texto(p, "NumeroContaBenef", 15, '0', pl::taRightJustify);
  Texto(p, "Reservado4", 1);
  Texto(p, "TipoContaBenef", 2, '0', pl::taRightJustify);
  Texto(p, "EndBancoBenef", 30);
  Texto(p, "CidBancoBenef", 15);
  Texto(p, "EstadoBancoBenef", 2);
  Texto(p, "NumFaxBenef", 10, '0');
  Texto(p, "NotifFaxBenef", 20);
  Texto(p, "DepartFaxBenef", 15);
  Texto(p, "NumContaBenefNoCitiBank", 10, '0', pl::taRightJustify);
  Texto(p, "TipoContaBenefNoCitiBank", 2, '0');
  Numero(p, "CodigoFilialDest", 3);
  Texto(p, "IdentTitulo", 50);
  Texto(p, "Reservado5", 5);
  Texto(p, "EmailBenef", 50);
  Texto(p, "IndentSPB", 8);
  Texto(p, "Reservado6", 39);
  p->SetOnNeedData([this](pl::TFilerFile*, TRecord* r, bool&) { OnNeedDataDetalhe(r); });
  p->SetOnNextRecord([this](pl::TFilerFile*, TRecord*, bool& mais) { OnNextRecordDetalhe(mais); });
  CriarCampoTrailler(p);
}

void TmoxOExportCitiBank600::CriarCampoTrailler(TRecord* pay) {
  TRecord* t = pay->GetRecords().CreateRecord("Trailler");
  Texto(t, "IndentReg", 3);
  Numero(t, "NumRegPay", 15);
  Numero(t, "ValorTotalPgto", 15);
  Texto(t, "Reservado", 15, '0');
  Numero(t, "NumTotalReg", 15);
  Texto(t, "Reservado", 37);
  t->SetOnNeedData([this](pl::TFilerFile*, TRecord* r, bool& pular) { OnNeedDataTrailler(r, pular); });
}

void TmoxOExportCitiBank600::OnNeedDataDetalhe(TRecord* r) {
  const TArqSal& d = *FDados;
  const TRegE& e = d.GetRegE(FIndice);
  const int i = FIndice;
  r->ClearFields();
  const std::int64_t centavos = CentavosDe(e.ValorEvento);
  if (centavos < 0)
    throw pl::Exception("O valor " + pl::FormatFloat("0.00", e.ValorEvento) + " " + Quem(d, i, r) +
                        " é negativo e não pode ser pago pelo leiaute Citibank 600.");
  // The CPF formatted and reduced to its 11 digits, leading zeros kept.
  const std::string cpf = pl::LimparStrToInteger(pl::FormatarInscrFederal(0, std::to_string(e.CpfFunc)));
  const bool outraConta = e.TipoConta != 1;
  const bool noCiti = e.CodigoBanco == kBancoCiti;
  Colocar(d, i, r, "IndentReg", "PAY");
  Colocar(d, i, r, "NumPais", "076");
  Colocar(d, i, r, "NumeroContaCOSMO", d.CodigoConta + d.DigitoConta);
  r->FieldByName("DataPgto")->SetAsDateTime(d.DataPgto);
  Colocar(d, i, r, "TipoPgto", GetTipoPgto(e, d.LimiarTed(e)));
  Colocar(d, i, r, "RefCliente", std::to_string(e.Codigo));
  Colocar(d, i, r, "SEQ", std::to_string(i + 1));
  Colocar(d, i, r, "CPF_CNPJ", cpf);
  Colocar(d, i, r, "Moeda", "BRL");
  Colocar(d, i, r, "Beneficiario", std::to_string(e.Codigo));
  Colocar(d, i, r, "ValorPgto", std::to_string(centavos));
  Livre(r, "Descr1", e.DescrComplementar);
  Colocar(d, i, r, "InsFederalPagador", d.InscrFederal);
  Colocar(d, i, r, "TipoInscPagador", d.TipoInscr == 2 ? "J" : "F");
  Livre(r, "RazaoSocialPagador", d.NomeEstab);
  Colocar(d, i, r, "TipoPerCalc", PegarTipoPgto(e));
  Colocar(d, i, r, "TipoConta", "01");
  Livre(r, "NomeBeneficiario", e.Nome);
  Livre(r, "EndBeneficiario", e.Endereco);
  Livre(r, "CidadeBeneficiario", e.NomeMunic);
  Colocar(d, i, r, "EstadoBeneficiario", e.SiglaEstado);
  Colocar(d, i, r, "CEPBeneficiario", e.CEP);
  Colocar(d, i, r, "Tel_Benef", e.NumeroFone);
  if (outraConta) {
    Colocar(d, i, r, "CodigoBancoBenef", std::to_string(e.CodigoBanco));
    Colocar(d, i, r, "AgenciaBancoBenef", std::to_string(e.NumeroAgencia));
    Colocar(d, i, r, "NumeroContaBenef", e.NumeroConta + e.DigitoConta);
  }
  Colocar(d, i, r, "TipoContaBenef", noCiti ? "00" : "01");
  Colocar(d, i, r, "NumContaBenefNoCitiBank", noCiti ? e.NumeroConta + e.DigitoConta : "0000000000");
  Colocar(d, i, r, "TipoContaBenefNoCitiBank", outraConta ? "" : "01");
  Colocar(d, i, r, "CodigoFilialDest", std::to_string(e.CodigoEstab));
  FCentavos += centavos;
}

void TmoxOExportCitiBank600::OnNextRecordDetalhe(bool& maisDados) {
  ++FIndice;
  maisDados = FIndice < FDados->TotalRegE();
}

void TmoxOExportCitiBank600::OnNeedDataTrailler(TRecord* r, bool& pular) {
  // Written once, after the last payment record.
  pular = FIndice < FDados->TotalRegE() - 1;
  if (pular) return;
  const TArqSal& d = *FDados;
  const std::string total = std::to_string(d.TotalRegE());
  Colocar(d, FIndice, r, "IndentReg", "TRL");
  Colocar(d, FIndice, r, "NumRegPay", total);
  Colocar(d, FIndice, r, "ValorTotalPgto", std::to_string(FCentavos));
  Colocar(d, FIndice, r, "NumTotalReg", total);
}
