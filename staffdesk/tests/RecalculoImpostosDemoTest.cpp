// The tax recalculation over companies end to end on the demo (Firebird):
// after the IRRF table is corrected, recalculating the taxes of June gives the
// IRRF a full recalculation of June gives, and keeps the events' rows. The
// monthly type only: June's other periods have nobody calculated, which the
// runner reports as an error.
#include "staffdesk/tests/support/CasosFolhaDemo.h"

namespace {

class RecalculoImpostosDemoFb : public teste_demo::CasosFolhaDemo {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::FireBird; }
};

TEST_F(RecalculoImpostosDemoFb, RecalculatedIrrfMatchesAFullCalculationAfterTheTableChanged) {
  for (int empresa : {1, 2}) {
    const teste_demo::TSaida s = Calcular(empresa);
    ASSERT_EQ(s.Codigo, 0) << s.Err;
  }
  const auto eventosAntes = EventosGravados();
  Ler([] {
    pl::TTransacao t;
    pl::ExecutarSQLDireto("UPDATE FAIXAIRRF SET ALIQUOTA = 30 WHERE ALIQUOTA = 27.5");
    t.Commit();
  });
  ambiente_ = "FOLHA_DADOS=" + (pasta_ / "dados").string() + " ";
  const teste_demo::TSaida r =
      Rodar("run TnmoxDPRecalcImpEmp --db " + Especificacao() +
            " CompetIni=06/2025 CompetFin=06/2025 Empresas=1-2 CodigoTipoCalc=1 "
            "'OpcoesFiltro=Recalcular Base Impostos'");
  ASSERT_EQ(r.Codigo, 0) << r.Out << r.Err;
  EXPECT_FALSE(std::filesystem::exists(pasta_ / "dados" / "RecalcImpEmp.txt"));
  EXPECT_FALSE(std::filesystem::exists(pasta_ / "dados" / "Recalc.txt"));
  const auto irrfRecalculado = IRRFGravado();
  const auto eventosDepois = EventosGravados();
  ASSERT_EQ(eventosDepois.size(), eventosAntes.size());
  for (const auto& [chave, linha] : eventosAntes) EXPECT_EQ(eventosDepois.count(chave), 1u) << chave.first;
  const teste_demo::TSaida c = Calcular(1, 2, "Recalcular=1");
  ASSERT_EQ(c.Codigo, 0) << c.Err;
  // Contract and IRRF base of each row as the full calculation writes them.
  auto bases = [](const std::vector<std::string>& linhas) {
    std::vector<std::string> r;
    for (const std::string& l : linhas) r.push_back(l.substr(0, l.rfind(' ')));
    return r;
  };
  const auto irrfCompleto = IRRFGravado();
  ASSERT_EQ(irrfRecalculado.size(), irrfCompleto.size());
  EXPECT_EQ(bases(irrfRecalculado), bases(irrfCompleto));
}

}  // namespace
