// The reader framework over 10,000 event files: each file goes through its
// Bind (document load), the return envelope (bare event, receipt), the
// layout's reader and the employer check against the active company's
// establishments. Yardstick in the same run: the same files parsed with the
// plain document load, and the company and establishment rows the employer
// check uses read with one SELECT per table. The files are read inside one
// TLeiturasMemorizadas scope, as the import reads a batch. Both times and their ratio are
// reported, on embedded Firebird and, when FOLHA_PG names a server, on
// PostgreSQL.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "bench/BancoBench.h"
#include "bench/ImportacaoeSocialBench.h"
#include "platform/core/ExternalVars.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/LeiturasMemorizadas.h"
#include "platform/files/XmlDocument.h"
#include "staffdesk/esocialimport/engine/nMoxEventoRetornoUtil.h"
#include "staffdesk/esocialimport/engine/nMoxNaoPeriodicosUtil.h"
#include "staffdesk/esocialimport/engine/nMoxeSocialEventoBind.h"

namespace {

using namespace staffdesk;

const int kArquivos = esbench::Registros("FOLHA_BENCH_ARQUIVOS");

std::string Arquivo(int i) {
  const std::string id = std::to_string(i);
  return "<eSocial xmlns=\"http://www.esocial.gov.br/schema/download/retornoProcessamento/v1_0_0\">"
         "<retornoProcessamentoDownload><evento Id=\"ID" + id + "\">"
         "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtAltContratual/v_S_01_02_00\"><evtAltContratual Id=\"ID" +
         id + "\"><ideEvento><indRetif>1</indRetif><tpAmb>1</tpAmb></ideEvento><ideEmpregador><tpInsc>1</tpInsc>"
         "<nrInsc>12345678</nrInsc></ideEmpregador><ideVinculo><cpfTrab>12345678909</cpfTrab><matricula>M" + id +
         "</matricula></ideVinculo><altContratual><dtAlteracao>2024-05-01</dtAlteracao></altContratual>"
         "</evtAltContratual></eSocial></evento><recibo><eSocial><retornoEvento><recibo><nrRecibo>1.2." + id +
         "</nrRecibo></recibo><processamento><dhProcessamento>2024-05-10T14:30:15</dhProcessamento></processamento>"
         "</retornoEvento></eSocial></recibo></retornoProcessamentoDownload></eSocial>";
}

int gAceitos = 0;

// The reader of the benchmark: envelope, receipt and the employer check.
class TLeitorBench : public TnMoxeSocialEventoBindBase {
 public:
  using TnMoxeSocialEventoBindBase::TnMoxeSocialEventoBindBase;
  void Executar(const std::string& xml) override {
    // As the readers of the import do: the Bind's document of the text.
    retorno_ = TnMoxEventoRetornoUtil::New();
    retorno_->SetXML(xml, std::move(FDocumentoLido));
    recibo_ = retorno_->GetNumeroRecibo();
    evento_ = retorno_->GetXMLEventoLido();
    TnMoxeSocialEventoBindBase::Executar(xml);
  }
  bool ValidarEvento() override {
    const pl::TnXMLNode emp = evento_->Node("eSocial/evtAltContratual/ideEmpregador");
    return TnMoxNaoPeriodicosUtil::InscricaoXMLValida(static_cast<int>(emp.GetInteger("tpInsc")),
                                                      emp.Value("nrInsc"));
  }
  void RegistrarAvisoValidacao() override {}
  void ImportarEvento() override { ++gAceitos; }

 private:
  std::shared_ptr<TnMoxEventoRetornoUtil> retorno_;
  std::shared_ptr<const pl::TnXMLDocument> evento_;
  std::string recibo_;
};

void Leitores(benchmark::State& state, pl::TTipoCon tipo) {
  auto banco = AbrirBancoBench(state, tipo);
  if (!banco) return;
  pl::ExecutarSQLDireto("INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'Empresa')");
  pl::ExecutarSQLDireto("INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, INSCRFEDERAL) VALUES (1, 1, '12345678000190')");
  pl::SetarValorExternalVar("gCodigoEmpresaAtiva", "1");
  for (int c : {11, 12})
    RegistrarLeitoreSocial(pl::TneSocialEvento::neS2206, c,
                           [](pl::TnAviso* a, const std::string& n, int s, pl::TneSocialVersaoLeiaute v,
                              const std::string& r) { return std::make_unique<TLeitorBench>(a, n, s, v, r); });
  std::vector<std::string> arquivos;
  for (int i = 0; i < kArquivos; ++i) arquivos.push_back(Arquivo(i));
  double tempoLeitores = 0, tempoRegua = 0;
  for (auto _ : state) {
    gAceitos = 0;
    const auto t0 = std::chrono::steady_clock::now();
    // As the import reads a batch of files: the look-ups kept for the batch.
    pl::TLeiturasMemorizadas leituras;
    for (int i = 0; i < kArquivos; ++i) {
      TnMoxeSocialEventoS2206Bind b;
      b.SetVersaoLeiaute(static_cast<pl::TneSocialVersaoLeiaute>(11))
          .SetConteudoXml(arquivos[static_cast<std::size_t>(i)])
          .SetNomeArquivo("e.xml");
      b.Executar();
    }
    const auto t1 = std::chrono::steady_clock::now();
    if (gAceitos != kArquivos) state.SkipWithError("eventos recusados");
    tempoLeitores = std::chrono::duration<double>(t1 - t0).count();
    const auto t2 = std::chrono::steady_clock::now();
    for (int i = 0; i < kArquivos; ++i) {
      pl::TnXMLDocument d;
      d.LoadFromText(arquivos[static_cast<std::size_t>(i)]);
      benchmark::DoNotOptimize(d.DocumentElement());
    }
    auto e = pl::ExecutarSQL("SELECT CODIGOEMPRESA, NOMEEMPRESA FROM EMPRESA");
    auto s = pl::ExecutarSQL("SELECT CODIGOEMPRESA, CODIGOESTAB, INSCRFEDERAL, CPFRESPCNO FROM ESTAB");
    benchmark::DoNotOptimize(e->RecordCount() + s->RecordCount());
    const auto t3 = std::chrono::steady_clock::now();
    tempoRegua = std::chrono::duration<double>(t3 - t2).count();
  }
  esbench::InformarTempos(state, "leitores_s", tempoLeitores, tempoRegua);
  pl::LimparExternalVars();
}

BENCHMARK_CAPTURE(Leitores, Firebird, pl::TTipoCon::FireBird)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Leitores, PostgreSQL, pl::TTipoCon::PostgreSQL)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
