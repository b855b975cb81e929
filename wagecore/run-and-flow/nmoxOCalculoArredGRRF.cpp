#include "wagecore/run-and-flow/nmoxOCalculoArredGRRF.h"

#include <functional>
#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/core/Rounding.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/SqlFiltros.h"
#include "platform/db/builders/BlockCommand.h"

std::unique_ptr<pl::TnClientDataSet> CriarCdsArredGRRF() {
  auto cds = std::make_unique<pl::TnClientDataSet>("ArredGRRF");
  cds->AddField("CodigoEvento", pl::ftInteger);
  cds->AddField("CodigoEstrutura", pl::ftString, 20);
  cds->AddField("BaseEvento", pl::ftFMTBcd, 2);
  cds->AddField("ValorEvento", pl::ftFMTBcd, 2);
  cds->CreateDataSet();
  cds->SetIndexFieldNames("CODIGOEVENTO;CODIGOESTRUTURA");
  return cds;
}

void InserirEventoGRRF(pl::TnClientDataSet& cds, int codigoEvento, const std::string& codigoEstrut, double base,
                       double valor) {
  if (cds.FindKey({pl::Variant(codigoEvento), pl::Variant(codigoEstrut)})) {
    cds.Edit();
  } else {
    cds.Append();
    cds.FieldByName("CodigoEvento")->SetAsInteger(codigoEvento);
    cds.FieldByName("CodigoEstrutura")->SetAsString(codigoEstrut);
  }
  cds.FieldByName("BaseEvento")->SetAsFloat(pl::TruncateValor(base, 2));
  cds.FieldByName("ValorEvento")->SetAsFloat(pl::TruncateValor(valor, 2));
  cds.Post();
}

namespace {

// A signed amount after a column: " + 1.5" or " -1.5".
std::string Soma(double x) { return (x >= 0 ? " + " : "") + pl::ValorParaSQL(pl::Variant(x), pl::kTipoCampoReal); }

std::string FiltroEstruturas(const std::vector<const char*>& estruturas) {
  std::string filtro;
  for (const char* e : estruturas) {
    if (!filtro.empty()) filtro += " or ";
    filtro += " CODIGOESTRUTURA = " + pl::ValorParaFiltro(pl::Variant(std::string(e)), pl::ftString);
  }
  return filtro;
}

// The rows of the structures, one by one; what the pass queued runs at its
// end, also when it fails, and the filter is taken off.
void Passar(pl::TnClientDataSet& cds, pl::TBlockCommand& bloco, const std::vector<const char*>& estruturas,
            const std::function<void()>& linha) {
  auto terminar = [&] {
    cds.SetFiltered(false);
    cds.SetFilter("");
  };
  cds.SetFilter(FiltroEstruturas(estruturas));
  cds.SetFiltered(true);
  try {
    for (cds.First(); !cds.Eof(); cds.Next()) linha();
  } catch (...) {
    terminar();
    try {
      bloco.ExecuteBlock();
    } catch (...) {
      // The first failure is the one reported.
    }
    throw;
  }
  terminar();
  bloco.ExecuteBlock();
}

}  // namespace

void CorrigirArredondamentoGRRF(pl::TnClientDataSet& cds, const TnRescisaoGRRF& resc, pl::TBlockCommand& bloco) {
  if (resc.Complementar == nullptr) throw pl::Exception("Rescisão sem complemento informado para a GRRF.");
  const std::string chave = " where CODIGOEMPRESA = " + pl::InteiroParaSQL(resc.CodigoEmpresa) +
                            " and CodigoFuncContr = " + pl::InteiroParaSQL(resc.CodigoFuncContr) + " and " +
                            pl::ValorParaSQL(*resc.Complementar, "=", true);
  auto evento = [&] { return pl::ValorParaSQL(*cds.FieldByName("CODIGOEVENTO"), "=", true); };
  double total = 0;
  // An empty `rescisao` leaves the termination row as it is.
  auto passe = [&](const std::vector<const char*>& estruturas, const std::string& rescisao) {
    Passar(cds, bloco, estruturas, [&] {
      const double esperado =
          pl::TruncateValor(resc.PercFGTS * cds.FieldByName("BaseEvento")->AsFloat() / 100, 2);
      const double atual = pl::TruncateValor(cds.FieldByName("ValorEvento")->AsFloat(), 2);
      if (esperado == atual) return;
      total = pl::RoundValor(total + (esperado - atual), 2);
      const double d = pl::RoundValor(esperado - atual, 2);
      bloco.AddCommand("update RESCISAOEVENTO set VALOREVENTO = VALOREVENTO " + Soma(d) + chave + " and " + evento());
      bloco.AddCommand("update RESCISAORATEIO set VALOREVENTO = VALOREVENTO " + Soma(d) + chave + " and " + evento() +
                       " and SEQ = 1");
      if (!rescisao.empty()) bloco.AddCommand(rescisao + Soma(d) + chave);
    });
  };
  passe({"98.01.01", "98.01.02", "98.01.03", "98.01.04", "98.01.17", "98.01.05", "98.01.13"},
        resc.SemFGTSMes ? "" : "update RESCISAO set VALORMES = VALORMES ");
  passe({"98.01.08", "98.01.09"}, resc.SemFGTSMes ? "" : "update RESCISAO set VALORMESANT = VALORMESANT ");
  passe({"98.01.06"}, "update RESCISAO set VALORINDEN = VALORINDEN ");
  if (total == 0) return;
  // The fine over the corrected bases.
  Passar(cds, bloco, {"98.01.07"}, [&] {
    const double base = cds.FieldByName("BaseEvento")->AsFloat() + total;
    const double multa =
        pl::TruncateValor(resc.PercMulta * base / 100, 2) + pl::TruncateValor(resc.PercMultaAdic * base / 100, 2);
    const double f = pl::TruncateValor(multa - cds.FieldByName("ValorEvento")->AsFloat(), 2);
    bloco.AddCommand("update RESCISAOEVENTO set VALOREVENTO = VALOREVENTO " + Soma(f) + " , BASEEVENTO = BASEEVENTO " +
                     Soma(total) + chave + " and " + evento());
    bloco.AddCommand("update RESCISAORATEIO set VALOREVENTO = VALOREVENTO " + Soma(f) + " , BASEEVENTO = BASEEVENTO " +
                     Soma(total) + chave + " and " + evento() + " and SEQ = 1");
    bloco.AddCommand("update RESCISAO set REMMULTA = REMMULTA " + Soma(total) + " , VALORMULTA = VALORMULTA " + Soma(f) +
                     chave);
  });
}
