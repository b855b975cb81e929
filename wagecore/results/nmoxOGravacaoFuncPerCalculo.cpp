#include "wagecore/results/nmoxOGravacaoFuncPerCalculo.h"

#include <cmath>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/Variant.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/builders/BlockCommand.h"
#include "wagebase/payroll-records/DadosCalculo.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/results/nmoxOGravacaoCalculo.h"

double PegarValorParcela(const std::map<int, double>& valorParcelamento, pl::TDateTime dataPgto) {
  const auto it = valorParcelamento.find(static_cast<int>(std::floor(dataPgto)));
  return it == valorParcelamento.end() ? 0.0 : it->second;
}

double PegarValorOutrosEventos13(TCalculoContainer& c) {
  for (const auto& ev : c.FEventoCalculado)
    if (ev->CodigoEstrut == "04.06.01.03") return ev->Valor;
  return 0;
}

namespace {
// The calculated event, or null when the employee has none of that code.
const TDadosEvento* Calculado(const TCalculoContainer& c, int codigo) {
  for (const auto& ev : c.FEventoCalculado)
    if (ev->CodigoEvento == codigo) return ev.get();
  return nullptr;
}
}  // namespace

bool TemValorProventoOuVantagem(TCalculoContainer& c) {
  const TDadosEvento* liquido = Calculado(c, 5021);
  double valor = liquido != nullptr ? liquido->Valor : 0.0;
  if (valor == 0) {
    if (const TDadosEvento* outro = Calculado(c, 5022)) valor = outro->Valor;
  }
  return valor > 0;
}

std::string EmiteEnvelope(TCalculoContainer& c, TnIntegrando integrando, bool temIntegracaoRescisaoNoDissidio) {
  if (integrando == tiRescisao || integrando == tiResilicao || integrando == tiIntermitente) return "0";
  if (c.FCodigoTipoCalc == tncfDecTerAdiant) {
    const TDadosEvento* ev = Calculado(c, 5020);
    return (ev != nullptr && ev->Valor > 0) || PegarValorOutrosEventos13(c) > 0 ? "1" : "0";
  }
  if (c.FCodigoTipoCalc == tncfFolhaCompl && temIntegracaoRescisaoNoDissidio) return "0";
  return TemValorProventoOuVantagem(c) ? "1" : "0";
}

void GravarFuncPerCalculoPgto(TCalculoContainer& c, const std::map<int, double>& valorParcelamento,
                              pl::TnDMConexao* con) {
  pl::TnDMConexao* conexao = con != nullptr ? con : pl::nDMConexao();
  pl::TCommandInsert bloco("FuncPerCalculoPgto",
                           "CodigoEmpresa, CodigoFuncContr, CodigoPerCalculo, DataPgto, ValorLiquido",
                           conexao != nullptr ? conexao->PegarTipoCon() : pl::TTipoCon::FireBird);
  auto* parc = c.FcurPeriodoCalculoParc.get();
  if (parc != nullptr && parc->Active() &&
      parc->Locate("CODIGOEMPRESA;CODIGOPERCALCULO", pl::Variant({c.FCodigoEmpresa, c.FCodigoPerCalc}))) {
    for (; !parc->Eof(); parc->Next()) {
      const int empresa = parc->FieldByName("CODIGOEMPRESA")->AsInteger();
      const int periodo = parc->FieldByName("CODIGOPERCALCULO")->AsInteger();
      if (empresa != c.FCodigoEmpresa || periodo != c.FCodigoPerCalc) break;
      const pl::TDateTime data = parc->FieldByName("DATAPGTO")->AsDateTime();
      const double valor = PegarValorParcela(valorParcelamento, data);
      if (valor < 0)
        throw pl::Exception(pl::Format(
            "Não será gerado o Pagamento Parcial pois há parcelas com o valor negativo. \r\nEmpresa: %s "
            "\r\nPeríodo Cálculo: %s \r\nContrato Empregado: %s\r\nData Parcela: %s",
            {std::to_string(empresa), std::to_string(periodo), std::to_string(c.FCodigoFuncContr),
             pl::DateToStr(data)}));
      if (valor > 0)
        bloco.AddValues({empresa, c.FCodigoFuncContr, periodo, pl::Variant::FromDate(pl::DateOf(data)), valor});
    }
  }
  GravarBlocoCommandInsert(bloco, con);
}

bool PularFuncPerCalculo(const TCalculoContainer& c, TnIntegrando integrando) {
  const int tipo = c.FCodigoTipoCalc;
  return c.FEmpresaTemProcessos && c.FCalculoComProcessos &&
         (integrando == tiNenhum || integrando == tiRescisao || integrando == tiIntermitente) &&
         (tipo == 1 || tipo == 5 || tipo == 6 || tipo == 7 || tipo == 21);
}
