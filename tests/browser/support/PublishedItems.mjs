// The items a published menu shows, from the recipe of its record.

// Every item of the menu in document order, the nested ones after their parent: Varneth
// publishes every level, Orbalis the top level only.
export function publishedItems(object) {
  const flat = (items) => items.flatMap((item) => [item, ...flat(item.items ?? [])]);
  return object.plugin === 'varneth' ? flat(object.recipe.items) : object.recipe.items;
}
