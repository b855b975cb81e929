#include "wagebase/banklayouts/nmoxOExportBradesco.h"

#include <map>
#include <set>
#include <tuple>

#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/ui/Aviso.h"
#include "wagebase/banklayouts/ArquivoLeiaute.h"

using namespace pl;

namespace {

using K = TnTipoCampo;
constexpr int kTamanho = 200;
constexpr const char* kLeiaute = "Bradesco 200 posições";

// clang-format off
const TnRegistroLeiaute& Header() {
  static const TnRegistroLeiaute r("Header", kTamanho,
      {{1, 9, K::Literal, "CodigoRegistro", "01REMESSA"},
       {10, 11, K::Numero, "IdentifServico"},
       {12, 26, K::Texto, "DescrTipoServ"},
       {27, 31, K::Numero, "AgenciaEmpresa"},
       {32, 36, K::Texto, "Razao"},
       {37, 43, K::Codigo, "CodigoConta", {}, '0', true},
       {44, 44, K::Texto, "DigitoConta"},
       {45, 46, K::Brancos, "Brancos"},
       {47, 51, K::Codigo, "NumeroContrato", {}, '0', true},
       {52, 76, K::Texto, "NomeEmpresa"},
       {77, 79, K::Numero, "CodigoBanco"},
       {80, 94, K::Literal, "NomeBanco", "BRADESCO"},
       {95, 102, K::Data, "DataGerac", "ddmmyyyy"},
       {103, 110, K::Literal, "Densidade", "01600BPI"},
       {111, 118, K::Data, "DataPgto", "ddmmyyyy"},
       {119, 119, K::Brancos, "Brancos"},
       {120, 120, K::Literal, "Fixo", "N"},
       {121, 194, K::Brancos, "Brancos"},
       {195, 200, K::Literal, "Sequencia", "000001"}});
  return r;
}

const TnRegistroLeiaute& Detalhe() {
  static const TnRegistroLeiaute r("Detalhe", kTamanho,
      {{1, 1, K::Literal, "CodigoRegistro", "1"},
       {2, 62, K::Brancos, "Brancos"},
       {63, 67, K::Numero, "NumeroAgencia"},
       {68, 72, K::Codigo, "Razao"},
       {73, 79, K::Codigo, "NumeroConta", {}, '0', true},
       {80, 80, K::Texto, "DigitoConta"},
       {81, 82, K::Brancos, "Brancos"},
       {83, 120, K::Texto, "Nome"},
       {121, 126, K::Texto, "ChaveFavorecido"},
       {127, 139, K::Credito, "ValorEvento"},
       {140, 142, K::Literal, "Fixo", "298"},
       {143, 194, K::Brancos, "Brancos"},
       {195, 200, K::Numero, "Sequencia"}});
  return r;
}

const TnRegistroLeiaute& Trailer() {
  static const TnRegistroLeiaute r("Trailer", kTamanho,
      {{1, 1, K::Literal, "CodigoRegistro", "9"},
       {2, 14, K::Numero, "ValorTotal"},
       {15, 194, K::Brancos, "Brancos"},
       {195, 200, K::Numero, "TotalLinhas"}});
  return r;
}
// clang-format on

// The key of an employee's credit: company, contract, payee kind, credit date.
using ChaveFuncs = std::tuple<int, int, std::string, TDateTime>;

ChaveFuncs ChaveDe(const TRegE& r) { return {r.CodigoEmpresa, r.Codigo, r.Tipo, r.DataPgto}; }

std::string RazaoConta(int tipoConta) {
  if (tipoConta == 2) return "10510";
  if (tipoConta == 4) return "07380";
  return "07050";
}

}  // namespace

std::string TmoxOExportBradesco::NomeArquivo() const {
  return CaminhoArquivoLeiaute(PastaArq, "FP" + FormatDateTime("ddmm", DataGerac) + "0.REM");
}

void TmoxOExportBradesco::Executar() {
  TmoxOExportBase::Executar();
  // The bank knows the company by the agreement's convênio.
  GetGerarSalario().ExigirConvenio = true;
  // No payee bank field: a payee of another bank cannot be paid by this file.
  GetGerarSalario().SemBancoFavorecido = true;
  std::unique_ptr<TArqSal> dados = GetGerarSalario().GerarDados();
  GravarArquivo(*dados);
}

std::string TmoxOExportBradesco::GravarArquivo(const TArqSal& dados) {
  // Employee totals: only the records of kind "F" are gathered.
  std::map<ChaveFuncs, double> totais;
  for (int i = 0; i < dados.TotalRegE(); ++i) {
    const TRegE& r = dados.GetRegE(i);
    if (r.Tipo == "F") totais[ChaveDe(r)] += r.ValorEvento;
  }

  // The name does not identify the company: an existing file is not replaced
  // without asking.
  TnArquivoLeiaute arq(kLeiaute, NomeArquivo(), kTamanho, true);
  arq.SetEmpresa(dados.CodigoEmpresa);
  {
    auto l = arq.Linha(Header());
    l.Num("IdentifServico", dados.IdentifServico)
        .Txt("DescrTipoServ", dados.DescrTipoServ)
        .Num("AgenciaEmpresa", dados.AgenciaEmpresa)
        .Txt("Razao", dados.Razao)
        .Txt("CodigoConta", dados.CodigoConta)
        .Txt("DigitoConta", dados.DigitoConta)
        .Txt("NumeroContrato", Copy(dados.NumeroContrato, 1, 5))
        .Txt("NomeEmpresa", dados.NomeEmpresa)
        .Num("CodigoBanco", dados.CodigoBanco)
        .Data("DataGerac", dados.DataGerac)
        .Data("DataPgto", DataPgto);
    arq.Gravar(l);
  }

  std::set<ChaveFuncs> escritas;
  for (int i = 0; i < dados.TotalRegE(); ++i) {
    const TRegE& r = dados.GetRegE(i);
    double valor = r.ValorEvento;
    const auto total = totais.find(ChaveDe(r));
    if (total != totais.end()) {
      if (!escritas.insert(total->first).second) continue;  // paid at the key's first record
      if (total->second != 0) valor = total->second;
    }
    arq.SetFavorecido(r.ChaveFavorecido);
    auto l = arq.Linha(Detalhe());
    // Written records are numbered without gaps, the header being 1.
    l.Num("NumeroAgencia", r.NumeroAgencia)
        .Txt("Razao", RazaoConta(r.TipoConta))
        .Txt("NumeroConta", r.NumeroConta)
        .Txt("DigitoConta", r.DigitoConta)
        .Txt("Nome", r.Nome)
        .Txt("ChaveFavorecido", Copy(r.ChaveFavorecido, 2, 6))
        .Valor("ValorEvento", valor)
        .Num("Sequencia", arq.LinhasGravadas() + 1);
    arq.Gravar(l);
  }

  // The total is the sum of the cents written; the count, the lines written.
  arq.SetFavorecido("");
  {
    auto l = arq.Linha(Trailer());
    l.Num("ValorTotal", arq.CentavosArquivo()).Num("TotalLinhas", arq.LinhasGravadas() + 1);
    arq.Gravar(l);
  }
  arq.Concluir();
  // Also for a run without payees.
  GetGerenteAviso().AddTituloMensagem("Arquivo gerado com sucesso", 5);
  GetGerenteAviso().AddConfirmacao(arq.Caminho());
  return arq.Caminho();
}
