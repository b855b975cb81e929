/*
 * Chooses by layout number the generator that writes the accounting entries to a file, and runs
 * it. A table maps each number to a factory, which picks from the common parameter set the values
 * its generator's constructor takes. Layout 68 stays outside the table: it is built and run
 * directly and yields no file name. The other layouts go through the base class, which supplies
 * the name and does the work.
 */
#include "wagebase/accounting/files/GeradoresArqCtb.h"

#include <functional>
#include <map>

#include "platform/core/Exceptions.h"
#include "wagebase/accounting/files/nMoxArquivoPerso.h"
#include "wagebase/accounting/files/nMoxArquivosHoskelKugelTSystems.h"
#include "wagebase/accounting/files/nMoxArquivosLindarQuoralQXN.h"
#include "wagebase/accounting/files/nMoxArquivosLinx.h"
#include "wagebase/accounting/files/nMoxArquivosMicrosigaTotvsPrimus.h"
#include "wagebase/accounting/files/nMoxArquivosSAP2DovrellExactus.h"
#include "wagebase/accounting/files/nMoxArquivosSEMegaSapiens.h"
#include "wagebase/accounting/files/nMoxOGerarArqTxtCtbAvacorp.h"
#include "wagebase/accounting/files/nMoxOGerarArqXMLCtbSiscontNet.h"
#include "wagebase/accounting/files/nMoxOGerarArqXlsCtbSapBusinessOne.h"

namespace {

using TFabrica = std::function<std::unique_ptr<TnGeneratorArqBase>(TContabiliza*, const TParamArqCtb&)>;

// The four templates differ only in which parameters they pass and in what order, so a generator
// fits one when its constructor accepts that list. Each lambda returns a unique_ptr to G, which
// TFabrica converts to the base pointer; G must therefore derive from TnGeneratorArqBase.
template <class G>
TFabrica EmpresaPasta() {
  return [](TContabiliza* c, const TParamArqCtb& p) {
    return std::make_unique<G>(c, p.DataLcto, p.CodigoEmpresa, p.PastaEmpresa);
  };
}
template <class G>
TFabrica PastaGeral() {
  return [](TContabiliza* c, const TParamArqCtb& p) { return std::make_unique<G>(c, p.DataLcto, p.PastaGeral); };
}
template <class G>
TFabrica EmpresaPastaDocto() {
  return [](TContabiliza* c, const TParamArqCtb& p) {
    return std::make_unique<G>(c, p.DataLcto, p.CodigoEmpresa, p.PastaEmpresa, p.NumeroDocto);
  };
}
template <class G>
TFabrica PastaGeralDocto() {
  return [](TContabiliza* c, const TParamArqCtb& p) {
    return std::make_unique<G>(c, p.DataLcto, p.PastaGeral, p.NumeroDocto);
  };
}

// The table is built on the first call and then shared, unchanged, by later ones. It holds
// factories, not generators, so each lookup that is invoked creates a fresh object.
const std::map<int, TFabrica>& Geradores() {
  static const std::map<int, TFabrica> tabela = {
      {47, EmpresaPasta<TnMoxArquivoLindar>()},
      {48, EmpresaPasta<TnMoxArquivoQuoral>()},
      {49, EmpresaPasta<TnMoxArquivoQXN>()},
      {50, EmpresaPastaDocto<TnMoxArquivoLinx>()},
      {51, PastaGeral<TnMoxArquivoMicrosigaFixo>()},
      {52, PastaGeral<TnMoxArquivoMicrosigaVariavel>()},
      {53, PastaGeralDocto<TnMoxArquivoSE>()},
      {54, PastaGeral<TnMoxArquivoTotvs>()},
      {55, EmpresaPasta<TnMoxArquivoPrimus>()},
      {56, EmpresaPasta<TnMoxArquivoMegaERP>()},
      {57, EmpresaPasta<TnMoxArquivoSapiens>()},
      {58, EmpresaPasta<TnMoxArquivoHoskel>()},
      {59, EmpresaPastaDocto<TnMoxArquivoKugelFilial>()},
      {60, PastaGeral<TnMoxArquivoTSystems>()},
      {61, EmpresaPastaDocto<TnMoxArquivoLinx2>()},
      {62, PastaGeralDocto<TnMoxArquivoDovrell>()},
      {64,
       [](TContabiliza* c, const TParamArqCtb& p) {
         // Passes the same values as EmpresaPastaDocto, but with the document number before the
         // folder, so that template does not fit.
         return std::make_unique<TnMoxArquivoSAP2>(c, p.DataLcto, p.CodigoEmpresa, p.NumeroDocto, p.PastaEmpresa);
       }},
      {65, PastaGeral<TnMoxArquivoExactus>()},
      {67,
       [](TContabiliza* c, const TParamArqCtb& p) {
         // Takes the payroll period's first and last dates ahead of the entry date, and the
         // group's company code with the general folder instead of CodigoEmpresa and PastaEmpresa.
         return std::make_unique<TnMoxArquivoPerso>(c, p.DataInicialFolha, p.DataFinalFolha, p.DataLcto,
                                                    p.CodigoEmpresaGrupo, p.CodigoPerCalculo, p.NumeroDocto,
                                                    p.PastaGeral, p.CurPlanoEspec, p.CodigoLayoutContabilizacao);
       }},
      {69,
       [](TContabiliza* c, const TParamArqCtb& p) {
         return std::make_unique<TnMoxOGerarArqXlsCtbSapBusinessOne>(c, p.DataLcto, p.CodigoEmpresa, p.PastaEmpresa,
                                                                     p.NumeroDocto, p.CurPlanoEspec);
       }},
      {70,
       [](TContabiliza* c, const TParamArqCtb& p) {
         // Same list as layout 69 except for Compet, which goes before CurPlanoEspec.
         return std::make_unique<TnMoxArquivoSiscontNet>(c, p.DataLcto, p.CodigoEmpresa, p.PastaEmpresa, p.NumeroDocto,
                                                         p.Compet, p.CurPlanoEspec);
       }},
  };
  return tabela;
}

}  // namespace

// 68 is tested by hand because it has no table row. Numbers absent from both, such as 63 or 66,
// give false.
bool EhLeiauteGerador(int codigoLayout) { return Geradores().count(codigoLayout) > 0 || codigoLayout == 68; }

// Returns null for a number without a row, and that includes 68 even though EhLeiauteGerador
// accepts it, so test the result before use. The caller owns the generator.
std::unique_ptr<TnGeneratorArqBase> CriarGeradorArqTxtCtb(int codigoLayout, TContabiliza* ctb, const TParamArqCtb& p) {
  auto it = Geradores().find(codigoLayout);
  return it == Geradores().end() ? nullptr : it->second(ctb, p);
}

std::optional<std::string> GerarArquivoLeiauteGerador(int codigoLayout, TContabiliza* ctb, const TParamArqCtb& p) {
  if (codigoLayout == 68) {
    // This generator lives only for this call and its Executar takes no message list; the empty
    // optional tells the caller that there is no name to report, not that the run failed.
    TnMoxArquivoAvaCorp g(ctb, p.CodigoEmpresa, p.DataLcto, p.PastaEmpresa);
    g.Executar();
    return std::nullopt;
  }
  auto g = CriarGeradorArqTxtCtb(codigoLayout, ctb, p);
  if (!g) throw pl::Exception("Leiaute de contabilização " + std::to_string(codigoLayout) + " sem gerador de arquivo.");
  // The name is copied before the run, so the caller gets it as it stood then, and the copy
  // outlives the generator. If Executar throws, no name is returned.
  std::string nome = g->FileName();
  g->Executar(p.FraListaMsg);
  return nome;
}
