#pragma once
// Test double of the registration plug-in's Super Simples analysis process:
// it takes the process's items and answers with two small fixed result
// datasets through pRefer and pRefer2, so the analysis file is tested on
// known totals without the plug-in.
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/SqlFiltros.h"
#include "platform/screens/DM.h"
#include "platform/screens/ParamItem.h"

namespace teste_super_simples {

class TnmoxDPAnaliseSuperSimples : public pl::TnDMDovodOroza {
 public:
  std::span<const pl::ParamItemDef> FormParams() const override;
  void Executar() override;

 private:
  static const pl::ParamItemDef kForm[];
  std::unique_ptr<pl::TnClientDataSet> FDados;
  std::unique_ptr<pl::TnClientDataSet> FEstabs;
};

inline const pl::ParamItemDef TnmoxDPAnaliseSuperSimples::kForm[] = {
    {.Alias = "CompetInicial", .Dicionario = "DICDATAMESANO"}, {.Alias = "CompetFinal", .Dicionario = "DICDATAMESANO"},
    {.Alias = "CodigoGrupoProc"}, {.Alias = "CodigoEmpresa"}, {.Alias = "CodigoEstab"}, {.Alias = "Ordenacao"},
    {.Alias = "pRegimeSSimplesExterno"}, {.Alias = "pRefer"}, {.Alias = "pRefer2"},
};

inline std::span<const pl::ParamItemDef> TnmoxDPAnaliseSuperSimples::FormParams() const { return kForm; }

inline void TnmoxDPAnaliseSuperSimples::Executar() {
  pl::TnDMDovodOroza::Executar();
  FDados = std::make_unique<pl::TnClientDataSet>();
  for (const char* c : {"CodigoEmpresa", "CodigoEstab"}) FDados->AddField(c, pl::ftInteger);
  FDados->AddField("Compet", pl::ftDateTime);
  for (const char* c : {"SalContrib", "ValorINSS", "ValorFGTS", "ValorFGTSMultaRescisao"}) FDados->AddField(c, pl::ftFloat);
  FDados->CreateDataSet();
  FEstabs = std::make_unique<pl::TnClientDataSet>();
  FEstabs->AddField("CodigoEmpresa", pl::ftInteger);
  FEstabs->AddField("CodigoEstab", pl::ftInteger);
  FEstabs->AddField("InscrFederal", pl::ftString, 20);
  FEstabs->CreateDataSet();

  const std::string empresas = pl::Trim(Param("CodigoEmpresa"));
  auto estab = [&](int e, int f, const char* inscr) {
    if (!pl::CheckInInclusion(pl::Variant(e), empresas)) return;
    FEstabs->Append();
    FEstabs->Fields(0)->SetValue(pl::Variant(e));
    FEstabs->Fields(1)->SetValue(pl::Variant(f));
    FEstabs->Fields(2)->SetValue(pl::Variant(std::string(inscr)));
    FEstabs->Post();
  };
  estab(1, 1, "00123456000191");
  estab(1, 2, "00123456000272");
  estab(2, 1, "22222222000191");
  // company 1: 1180 + 54.50 in each month; company 2: a negative total;
  // company 3: no establishment row, first month only
  struct Linha {
    int e, f;
    double sal, inss, fgts, multa;
    bool soPrimeiro;
  } linhas[] = {{1, 1, 1000, 100, 80, 0, false},
                {1, 2, 50, 4.5, 0, 0, false},
                {2, 1, 0, -10, 0, 0, false},
                {3, 1, 7, 0, 0, 0, true}};
  const pl::TDateTime ini = pl::StartOfTheMonth(Item("CompetInicial").GetAsDate());
  const pl::TDateTime fim = pl::StartOfTheMonth(Item("CompetFinal").GetAsDate());
  for (pl::TDateTime m = ini; ini != 0 && m <= fim; m = pl::IncMonth(m, 1))
    for (const Linha& l : linhas) {
      if ((l.soPrimeiro && m != ini) || !pl::CheckInInclusion(pl::Variant(l.e), empresas)) continue;
      FDados->Append();
      FDados->FieldByName("CodigoEmpresa")->SetValue(pl::Variant(l.e));
      FDados->FieldByName("CodigoEstab")->SetValue(pl::Variant(l.f));
      FDados->FieldByName("Compet")->SetValue(pl::Variant(m));
      FDados->FieldByName("SalContrib")->SetAsFloat(l.sal);
      FDados->FieldByName("ValorINSS")->SetAsFloat(l.inss);
      FDados->FieldByName("ValorFGTS")->SetAsFloat(l.fgts);
      FDados->FieldByName("ValorFGTSMultaRescisao")->SetAsFloat(l.multa);
      FDados->Post();
    }
  Item("pRefer").SetValue(std::to_string(reinterpret_cast<std::uintptr_t>(FDados.get())));
  Item("pRefer2").SetValue(std::to_string(reinterpret_cast<std::uintptr_t>(FEstabs.get())));
}

}  // namespace teste_super_simples

PL_REGISTER_CLASS(teste_super_simples::TnmoxDPAnaliseSuperSimples);
