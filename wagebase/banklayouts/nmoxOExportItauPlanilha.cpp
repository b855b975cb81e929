#include "wagebase/banklayouts/nmoxOExportItauPlanilha.h"

#include <algorithm>

#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "wagebase/banklayouts/ArquivoLeiaute.h"
#include "wagebase/banklayouts/PlanilhaPagamento.h"

using namespace pl;

int TmoxOExportItauPlanilha::BuscarFinalidadePagamento(const TArqSal& dados, int indice) const {
  const TRegE& r = dados.GetRegE(indice);
  if (PensaoJud != nepSemPensao && r.VlrEventoEhPensao) return 12;
  int finalidade = 0;
  switch (r.CodigoTipoCalc) {
    case 1:
      finalidade = r.CategeSocial == 901 ? 7 : 1;
      break;
    case 8:
      finalidade = 9;
      break;
    case 10:
    case 12:
      finalidade = 8;
      break;
    case 20:
    case 21:
      finalidade = 6;
      break;
    default:
      break;
  }
  if (GerarValor.find('4') != std::string::npos) return 13;
  if (GerarValor.find('3') != std::string::npos) return 10;
  if (GerarValor.find('2') != std::string::npos) return 2;
  return finalidade;
}

std::vector<TmoxOExportItauPlanilha::TnLinha> TmoxOExportItauPlanilha::CopiarDadosDatasetLocal(
    const TArqSal& dados) const {
  std::vector<TnLinha> linhas;
  for (int i = 0; i < dados.TotalRegE(); ++i) {
    const TRegE& r = dados.GetRegE(i);
    TnLinha l;
    l.Agencia = r.NumeroAgencia;
    l.ContaCorrente = Copy(r.NumeroConta, 1, 30);
    l.DigitoOuDac = Copy(r.DigitoConta, 1, 2);
    l.Nome = Copy(r.Nome, 1, 70);
    l.Cpf = CpfPlanilha(r.CpfFunc, r.ChaveFavorecido);
    l.Finalidade = BuscarFinalidadePagamento(dados, i);
    l.Valor = Copy(FormatFloat("##0.00", r.ValorEvento), 1, 14);
    linhas.push_back(std::move(l));
  }
  std::stable_sort(linhas.begin(), linhas.end(),
                   [](const TnLinha& a, const TnLinha& b) { return a.Cpf < b.Cpf; });
  return linhas;
}

std::string TmoxOExportItauPlanilha::NomeArquivo() const {
  return "ITAU" + FormatDateTime("ddmm", DataAtual()) + ".xlsx";
}

void TmoxOExportItauPlanilha::Executar() {
  TmoxOExportBase::Executar();
  GetGerarSalario().Ordenar = "21";
  std::unique_ptr<TArqSal> dados = GetGerarSalario().GerarDados();
  GravarPlanilha(*dados);
}

std::string TmoxOExportItauPlanilha::GravarPlanilha(const TArqSal& dados) {
  if (dados.TotalRegE() == 0) return "";
  const std::vector<TnLinha> linhas = CopiarDadosDatasetLocal(dados);
  std::size_t atual = 0;
  const std::string nome = NomeArquivo();
  const bool gravou = GerarPlanilhaPagamento(GetGerenteAviso(), PastaArq, nome, [&](TGeneratorFile& g) {
    TRecord* rec = g.GetRecords().CreateRecord("Detalhe");
    rec->CreateFieldToNumeric("AGENCIA", 14, 0);
    rec->CreateFieldToString("CONTACORRENTE", 30);
    rec->CreateFieldToString("DIGITOOUDAC", 2);
    rec->CreateFieldToString("NOME", 70);
    rec->CreateFieldToString("CPF", 14);
    rec->CreateFieldToNumeric("FINALIDADE", 14, 0);
    rec->CreateFieldToString("VALOR", 14);
    rec->SetOnProcess([&](TFilerFile*, TRecord* r, bool&) {
      const TnLinha& l = linhas[atual];
      r->FieldByName("AGENCIA")->SetAsInteger(l.Agencia);
      r->FieldByName("CONTACORRENTE")->SetAsString(l.ContaCorrente);
      r->FieldByName("DIGITOOUDAC")->SetAsString(l.DigitoOuDac);
      r->FieldByName("NOME")->SetAsString(l.Nome);
      r->FieldByName("CPF")->SetAsString(l.Cpf);
      r->FieldByName("FINALIDADE")->SetAsInteger(l.Finalidade);
      r->FieldByName("VALOR")->SetAsString(l.Valor);
    });
    rec->SetOnMoreData([&](TFilerFile*, TRecord*, bool& mais) { mais = ++atual < linhas.size(); });
  });
  return gravou ? CaminhoArquivoLeiaute(PastaArq, nome) : std::string();
}
