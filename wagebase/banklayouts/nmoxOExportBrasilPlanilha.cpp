#include "wagebase/banklayouts/nmoxOExportBrasilPlanilha.h"

#include <algorithm>

#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "wagebase/banklayouts/ArquivoLeiaute.h"
#include "wagebase/banklayouts/PlanilhaPagamento.h"

using namespace pl;

std::vector<TmoxOExportBrasilPlanilha::TnLinha> TmoxOExportBrasilPlanilha::CopiarDadosDatasetLocal(
    const TArqSal& dados) const {
  std::vector<TnLinha> linhas;
  for (int i = 0; i < dados.TotalRegE(); ++i) {
    const TRegE& r = dados.GetRegE(i);
    const std::string cpf = CpfPlanilha(r.CpfFunc, r.ChaveFavorecido);
    const std::string digitoAgencia = Trim(r.DigitoAgencia);
    TnLinha l;
    l.Cpf = cpf.substr(0, 9) + "-" + cpf.substr(9, 2);
    l.Agencia =
        Copy(std::to_string(r.NumeroAgencia) + (digitoAgencia.empty() ? "" : "-" + digitoAgencia), 1, 11);
    l.ContaCorrenteComDv = Copy(r.NumeroConta + "-" + r.DigitoConta, 1, 33);
    l.Valor = Copy(FormatFloat("##0.00", r.ValorEvento), 1, 14);
    linhas.push_back(std::move(l));
  }
  std::stable_sort(linhas.begin(), linhas.end(),
                   [](const TnLinha& a, const TnLinha& b) { return a.Cpf < b.Cpf; });
  return linhas;
}

std::string TmoxOExportBrasilPlanilha::NomeArquivo() const {
  return "BRASIL" + FormatDateTime("ddmm", DataAtual()) + ".xlsx";
}

void TmoxOExportBrasilPlanilha::Executar() {
  TmoxOExportBase::Executar();
  GetGerarSalario().Ordenar = "21";
  std::unique_ptr<TArqSal> dados = GetGerarSalario().GerarDados();
  GravarPlanilha(*dados);
}

std::string TmoxOExportBrasilPlanilha::GravarPlanilha(const TArqSal& dados) {
  if (dados.TotalRegE() == 0) return "";
  const std::vector<TnLinha> linhas = CopiarDadosDatasetLocal(dados);
  std::size_t atual = 0;
  const std::string nome = NomeArquivo();
  const bool gravou = GerarPlanilhaPagamento(GetGerenteAviso(), PastaArq, nome, [&](TGeneratorFile& g) {
    auto campos = [](TRecord* rec) {
      rec->CreateFieldToString("CPF", 14);
      rec->CreateFieldToString("AGENCIACOMDV", 14);
      rec->CreateFieldToString("CONTACORRENTECOMDV", 33);
      rec->CreateFieldToString("VALOR", 14);
    };
    TRecord* cabecalho = g.GetRecords().CreateRecord("Cabecalho");
    campos(cabecalho);
    cabecalho->SetOnProcess([](TFilerFile*, TRecord* r, bool&) {
      r->FieldByName("CPF")->SetAsString("CPF");
      r->FieldByName("AGENCIACOMDV")->SetAsString("AGENCIA com DV");
      r->FieldByName("CONTACORRENTECOMDV")->SetAsString("CONTA com DV");
      r->FieldByName("VALOR")->SetAsString("VALOR");
    });
    TRecord* detalhe = cabecalho->GetRecords().CreateRecord("Detalhe");
    campos(detalhe);
    detalhe->SetOnProcess([&](TFilerFile*, TRecord* r, bool&) {
      const TnLinha& l = linhas[atual];
      r->FieldByName("CPF")->SetAsString(l.Cpf);
      r->FieldByName("AGENCIACOMDV")->SetAsString(l.Agencia);
      r->FieldByName("CONTACORRENTECOMDV")->SetAsString(l.ContaCorrenteComDv);
      r->FieldByName("VALOR")->SetAsString(l.Valor);
    });
    detalhe->SetOnMoreData([&](TFilerFile*, TRecord*, bool& mais) { mais = ++atual < linhas.size(); });
  });
  return gravou ? CaminhoArquivoLeiaute(PastaArq, nome) : std::string();
}
